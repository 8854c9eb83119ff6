#pragma once

#include "engine/scene/Message.h"
#include "game/audio/AudioMessages.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"
#include "game/ui/UIMessages.h"

// The messages the room's components handle and the handlers their buttons deliver to. The tags
// they use are in game/core/Tags.h, apart from those only the room looks up; what they send to
// the panel, the interface, the item bar and the sound controllers is in those subsystems'
// headers.

namespace game::tags {

inline constexpr engine::Tag HatchController{"HatchController"};
inline constexpr engine::Tag KozanController{"KozanController"};
inline constexpr engine::Tag Jyutan{"Jyutan"};
// Effects that loop until the set-up returns them to the pool.
inline constexpr engine::Tag EFFLoop{"EFFLoop"};

}  // namespace game::tags

namespace game::room {

// The effect pool the room's effects come from.
inline constexpr const char* kEffectPool = "Effect";

}  // namespace game::room

namespace game::msgs {

// Set-up of the room's scripted parts.
inline constexpr engine::Msg<> SetInitProc{"SetInitProc"};
inline constexpr engine::Msg<> StartInitProc{"StartInitProc"};
inline constexpr engine::Msg<> InitProc{"InitProc"};
inline constexpr engine::Msg<> SetInitNekoButton{"SetInitNekoButton"};

// Drawers, hinged doors and sliding screens. The sliding screen closes on the drawer's message.
inline constexpr engine::Msg<> OpenHikidashi{"OpenHikidashi"};
inline constexpr engine::Msg<> CloseHikidashi{"CloseHikidashi"};
inline constexpr engine::Msg<> OpenStateHikidashi{"OpenStateHikidashi"};
inline constexpr engine::Msg<> CloseStateHikidashi{"CloseStateHikidashi"};
inline constexpr engine::Msg<> RestoreStateHikidashi{"RestoreStateHikidashi"};
inline constexpr engine::Msg<> OpenHiraki{"OpenHiraki"};
inline constexpr engine::Msg<> CloseHiraki{"CloseHiraki"};
inline constexpr engine::Msg<> OpenStateHiraki{"OpenStateHiraki"};
inline constexpr engine::Msg<> CloseStateHiraki{"CloseStateHiraki"};
inline constexpr engine::Msg<> RestoreStateHiraki{"RestoreStateHiraki"};
inline constexpr engine::Msg<> OpenShoji{"OpenShoji"};
inline constexpr engine::Msg<> OpenStateShoji{"OpenStateShoji"};
inline constexpr engine::Msg<> CloseStateShoji{"CloseStateShoji"};
inline constexpr engine::Msg<> RestoreStateShoji{"RestoreStateShoji"};

// Keys, carpet, buttons.
inline constexpr engine::Msg<> AnimeKey{"AnimeKey"};
inline constexpr engine::Msg<> OpenJyutan{"OpenJyutan"};
inline constexpr engine::Msg<> CloseJyutan{"CloseJyutan"};
inline constexpr engine::Msg<> OpenStatusJyutanForHelp{"OpenStatusJyutanForHelp"};
inline constexpr engine::Msg<> CloseStatusJyutanForHelp{"CloseStatusJyutanForHelp"};
// What the tap forwarders pass on: the number of the button tapped.
inline constexpr engine::Msg<int> OnToriNekoButton{"OnToriNekoButton"};
inline constexpr engine::Msg<int> OnPuzzleButton{"OnPuzzleButton"};

// The tunnel hatch, and what it tells the room.
inline constexpr engine::Msg<> SetItemJewelLeaf{"SetItemJewelLeaf"};
inline constexpr engine::Msg<> ChangeColorJewel{"ChangeColorJewel"};
inline constexpr engine::Msg<> OpenHatch{"OpenHatch"};
inline constexpr engine::Msg<> UnDispMienaiObject{"UnDispMienaiObject"};
inline constexpr engine::Msg<> DispEffKanetsuFire{"DispEffKanetsuFire"};

// The mine lighting.
inline constexpr engine::Msg<> DispSetKozan{"DispSetKozan"};
inline constexpr engine::Msg<> SetKozanLight{"SetKozanLight"};
inline constexpr engine::Msg<> DispEffLampFlame{"DispEffLampFlame"};
inline constexpr engine::Msg<> UnDispEffLampFlame{"UnDispEffLampFlame"};
inline constexpr engine::Msg<> DispEffKozanJewelStar{"DispEffKozanJewelStar"};
inline constexpr engine::Msg<> UnDispEffKozanJewelStar{"UnDispEffKozanJewelStar"};
inline constexpr engine::Msg<> DispKozanLampHakko{"DispKozanLampHakko"};

// The bird.
inline constexpr engine::Msg<> StartFly{"StartFly"};
inline constexpr engine::Msg<> EndTutuku{"EndTutuku"};
inline constexpr engine::Msg<> EndFurimuku{"EndFurimuku"};
inline constexpr engine::Msg<> EndIdle{"EndIdle"};
inline constexpr engine::Msg<> PlayStayAnim{"PlayStayAnim"};
inline constexpr engine::Msg<> SetPosJewelTsuboSu{"SetPosJewelTsuboSu"};
inline constexpr engine::Msg<> DispEffJewel{"DispEffJewel"};
inline constexpr engine::Msg<> UnDispEffJewel{"UnDispEffJewel"};
inline constexpr engine::Msg<> DispEffJewelForHint{"DispEffJewelForHint"};
inline constexpr engine::Msg<> UnDispEffJewelForHint{"UnDispEffJewelForHint"};
inline constexpr engine::Msg<> UnDispJewel{"UnDispJewel"};
inline constexpr engine::Msg<> UnDispEffShinyStarPearl{"UnDispEffShinyStarPearl"};

// The last door.
inline constexpr engine::Msg<> OpenTobira{"OpenTobira"};

}  // namespace game::msgs

// The handlers that the room's tap forwarders take from their buttons; a tap carries no
// argument.
namespace game::taps {

inline constexpr engine::Msg<> OnToriNekoButton{"OnToriNekoButton"};
inline constexpr engine::Msg<> OnPuzzleButton{"OnPuzzleButton"};

}  // namespace game::taps
