/*
 * Gives each step a constant that pairs a C++ name with a message string, so that sender and
 * receiver share one definition. Screen131 passes such constants to the room, and
 * RoomController::DescribeTunnelSteps ties the tunnel ones to their handlers. A misspelt constant
 * fails to compile, but a changed string does not, and authored strings like those ShojiController
 * sends get no such check. The transition steps come in pairs: a Start step leaves the view
 * covered, and its End step uncovers it.
 */
#pragma once

#include "engine/scene/Message.h"

// The story steps the room (tag "RoomController") plays, by chain. None takes an argument. The
// set-up ("SetRoom", "SetClearObject") is in game/ui/UIMessages.h, the item bar's display
// services ("UnDispGetItemObj", "DispSetItemObj") in game/items/ItemMessages.h, what the hint
// pages send in game/hints/RoomStaging.h, the furnace fire the hatch asks for in RoomMessages.h.

namespace game::msgs {

// The steps of the set-up, each a message of its own too, and the partial restores.
inline constexpr engine::Msg<> SetItem{"SetItem"};
inline constexpr engine::Msg<> SetEffect{"SetEffect"};
inline constexpr engine::Msg<> SetHikidashiObject{"SetHikidashiObject"};
inline constexpr engine::Msg<> SetHirakiObject{"SetHirakiObject"};
inline constexpr engine::Msg<> SetGameCamera{"SetGameCamera"};
inline constexpr engine::Msg<> SetFlashRoom{"SetFlashRoom"};
inline constexpr engine::Msg<> SetObject{"SetObject"};
inline constexpr engine::Msg<> SetCharacter{"SetCharacter"};
inline constexpr engine::Msg<> SetKinkoDiaUgokuDai{"SetKinkoDiaUgokuDai"};
inline constexpr engine::Msg<> SetPosOpenAttacheCase{"SetPosOpenAttacheCase"};
// Unlike its neighbours this message carries an int, so a sender has to supply a value with it.
inline constexpr engine::Msg<int> UnDispSetItemObj{"UnDispSetItemObj"};
inline constexpr engine::Msg<> KinkoDiaOiteiru{"KinkoDiaOiteiru"};
inline constexpr engine::Msg<> KinkoDiaNashi{"KinkoDiaNashi"};
// "StartKinkoAlert" and "StopKinkoAlert" come from the alarm: game/audio/AudioMessages.h.

// The shop.
inline constexpr engine::Msg<> OpenHondanaGate{"OpenHondanaGate"};
inline constexpr engine::Msg<> UnlockAttacheCase{"UnlockAttacheCase"};
inline constexpr engine::Msg<> OpenAttacheCase{"OpenAttacheCase"};
inline constexpr engine::Msg<> OpenTorikagoHatch{"OpenTorikagoHatch"};
inline constexpr engine::Msg<> SetIsu{"SetIsu"};
inline constexpr engine::Msg<> OpenDialHakoFuta{"OpenDialHakoFuta"};
inline constexpr engine::Msg<> OpenKinko{"OpenKinko"};
inline constexpr engine::Msg<> SetBigDiamond{"SetBigDiamond"};
inline constexpr engine::Msg<> SetBigDiamondNisemono{"SetBigDiamondNisemono"};
inline constexpr engine::Msg<> TurnPendanto{"TurnPendanto"};
inline constexpr engine::Msg<> ModosuPendanto{"ModosuPendanto"};
// Screen 131 sends this and the next three when an ornament is placed, having already raised the
// pedestal's event (52 to 55 in the same order) and taken the ornament.
inline constexpr engine::Msg<> SetItemToriOkimono1{"SetItemToriOkimono1"};
inline constexpr engine::Msg<> SetItemToriOkimono2{"SetItemToriOkimono2"};
inline constexpr engine::Msg<> SetItemToriOkimono3{"SetItemToriOkimono3"};
inline constexpr engine::Msg<> SetItemToriOkimono4{"SetItemToriOkimono4"};
inline constexpr engine::Msg<> AgeruToriDaiza{"AgeruToriDaiza"};
inline constexpr engine::Msg<> DispEffShinyStarPearl{"DispEffShinyStarPearl"};
// "UnDispEffShinyStarPearl" is in RoomMessages.h: the bird sends it when it starts to fly.
inline constexpr engine::Msg<> DispEffTeaSteam{"DispEffTeaSteam"};
inline constexpr engine::Msg<> UnDispEffTeaSteam{"UnDispEffTeaSteam"};

// The tunnel, the cart and the ladder.
inline constexpr engine::Msg<> HoruTsutiYama{"HoruTsutiYama"};
// Only plays the sound and shows the mounted wheel; the handler raises no event and changes no
// screen.
inline constexpr engine::Msg<> SetTorokkoSharin{"SetTorokkoSharin"};
// Returns at once while the animation runs on for 3.9 seconds: three turns of 0.8, two pauses of
// 0.5 between them and 0.5 at the end. Event 39 and the move to screen 522 come only then, so
// nothing may count on them straight after sending.
inline constexpr engine::Msg<> SetTorokkoBolt{"SetTorokkoBolt"};
// Raises event 40 and takes the move lock at once. The cover starts after 3 seconds and needs 2,
// which matches the 5 second slide; screen 526 follows.
inline constexpr engine::Msg<> MoveTorokko{"MoveTorokko"};
// Puts the cart back at its starting position before uncovering, so it has to be sent while the
// view is covered or the jump shows. Screen 700 follows after 1.5 seconds.
inline constexpr engine::Msg<> EndTorokkoTransition{"EndTorokkoTransition"};
// Takes the move lock, covers the view in 2 seconds with the ladder sound 0.8 seconds in, then
// goes to screen 502. The view stays covered until an End step runs.
inline constexpr engine::Msg<> StartShopToKodoTransition{"StartShopToKodoTransition"};
// Uncovers in 1.5 seconds and only then goes to screen 500.
inline constexpr engine::Msg<> EndShopToKodoTransition{"EndShopToKodoTransition"};
// The same cover and sound as the way down, but ending on screen 506.
inline constexpr engine::Msg<> StartKodoToShopTransition{"StartKodoToShopTransition"};
// Uncovers like the way down, then goes to screen 300.
inline constexpr engine::Msg<> EndKodoToShopTransition{"EndKodoToShopTransition"};
// Uncovers over 2 seconds without a screen move. It frees the move lock only if it interrupted a
// cover still running; otherwise the lock is left as it was.
inline constexpr engine::Msg<> EndTransitionNoCallback{"EndTransitionNoCallback"};

// The ores, the working stand, the furnace and the lamp key.
inline constexpr engine::Msg<> UsePickelForRuby{"UsePickelForRuby"};
inline constexpr engine::Msg<> UsePickelForPeri{"UsePickelForPeri"};
inline constexpr engine::Msg<> UsePickelForRock{"UsePickelForRock"};
inline constexpr engine::Msg<> DispEffRockHit{"DispEffRockHit"};
inline constexpr engine::Msg<> DispEffRockHitForPeri{"DispEffRockHitForPeri"};
inline constexpr engine::Msg<> DispEffRockHitForRock{"DispEffRockHitForRock"};
inline constexpr engine::Msg<> GetRubyKoseki{"GetRubyKoseki"};
inline constexpr engine::Msg<> GetPeri{"GetPeri"};
inline constexpr engine::Msg<> GetRock{"GetRock"};
inline constexpr engine::Msg<> KakoKoseki{"KakoKoseki"};
inline constexpr engine::Msg<> KakoKosekiPeri{"KakoKosekiPeri"};
inline constexpr engine::Msg<> KakoRock{"KakoRock"};
inline constexpr engine::Msg<> SetPosKobutsuHammer1{"SetPosKobutsuHammer1"};
inline constexpr engine::Msg<> SetPosKobutsuHammer2{"SetPosKobutsuHammer2"};
inline constexpr engine::Msg<> SetPosKobutsuHammer3{"SetPosKobutsuHammer3"};
inline constexpr engine::Msg<> ResetPosKobutsuHammer{"ResetPosKobutsuHammer"};
inline constexpr engine::Msg<> DispEffRepair{"DispEffRepair"};
inline constexpr engine::Msg<> UnDispGetItemJewel3Kanetsumae{"UnDispGetItemJewel3Kanetsumae"};
inline constexpr engine::Msg<> UnDispGetItemJewel4{"UnDispGetItemJewel4"};
inline constexpr engine::Msg<> UnDispKakoDaiRock{"UnDispKakoDaiRock"};
inline constexpr engine::Msg<> SetJewel3{"SetJewel3"};
inline constexpr engine::Msg<> SetJewel2{"SetJewel2"};
inline constexpr engine::Msg<> SetRock{"SetRock"};
inline constexpr engine::Msg<> HeatJewel3{"HeatJewel3"};
inline constexpr engine::Msg<> HeatJewel2{"HeatJewel2"};
inline constexpr engine::Msg<> HeatRock{"HeatRock"};
inline constexpr engine::Msg<> OpenKanetsuHatchForJewel3{"OpenKanetsuHatchForJewel3"};
inline constexpr engine::Msg<> OpenKanetsuHatchForJewel2{"OpenKanetsuHatchForJewel2"};
inline constexpr engine::Msg<> OpenKanetsuHatchForRock{"OpenKanetsuHatchForRock"};
inline constexpr engine::Msg<> DispEffHeatFire{"DispEffHeatFire"};
inline constexpr engine::Msg<> DispEffHeatJewelStar{"DispEffHeatJewelStar"};
inline constexpr engine::Msg<> GetJewel2Heat{"GetJewel2Heat"};
inline constexpr engine::Msg<> HoruKozanTsutiYama{"HoruKozanTsutiYama"};
inline constexpr engine::Msg<> UseLampKey{"UseLampKey"};

// The jewel board, the last key and the escape.
inline constexpr engine::Msg<> SetBoardJewel1{"SetBoardJewel1"};
inline constexpr engine::Msg<> SetBoardJewel2{"SetBoardJewel2"};
inline constexpr engine::Msg<> SetBoardJewel3{"SetBoardJewel3"};
inline constexpr engine::Msg<> SetBoardJewel4{"SetBoardJewel4"};
inline constexpr engine::Msg<> SetBoardJewel5{"SetBoardJewel5"};
inline constexpr engine::Msg<> CheckSetAllJewel{"CheckSetAllJewel"};
inline constexpr engine::Msg<> UseLastKey{"UseLastKey"};
inline constexpr engine::Msg<> OpenDoorSlide{"OpenDoorSlide"};
inline constexpr engine::Msg<> EscapeRoom{"EscapeRoom"};

}  // namespace game::msgs
