#pragma once

#include "engine/scene/Message.h"

// What the room's scripted screens need beyond the shared headers (game/room/RoomMessages.h,
// RoomStoryMessages.h and the subsystems' own): the tags of the two hinged doors they open, and
// the handlers their tap areas deliver to the screen. A tap carries no argument.

namespace game::tags {

// The shelf door of the shop and the lid of the treasure chest in the mine.
inline constexpr engine::Tag Hiraki1{"Hiraki1"};
inline constexpr engine::Tag Hiraki6{"Hiraki6"};

}  // namespace game::tags

namespace game::taps {

inline constexpr engine::Msg<> OnDaizaButton{"OnDaizaButton"};            // 131
inline constexpr engine::Msg<> OnTorikagoButton{"OnTorikagoButton"};      // 210
inline constexpr engine::Msg<> OnKagoButton{"OnKagoButton"};              // 215
inline constexpr engine::Msg<> OnJyutanButton{"OnJyutanButton"};          // 220
inline constexpr engine::Msg<> OnTanaButton{"OnTanaButton"};              // 310
inline constexpr engine::Msg<> OnDiaButton{"OnDiaButton"};                // 323
inline constexpr engine::Msg<> OnIsuButton{"OnIsuButton"};                // 410
inline constexpr engine::Msg<> OnSharinButton{"OnSharinButton"};          // 520
inline constexpr engine::Msg<> OnDeskButton{"OnDeskButton"};              // 550
inline constexpr engine::Msg<> OnKosekiButton{"OnKosekiButton"};          // 570
inline constexpr engine::Msg<> OnJewelButton{"OnJewelButton"};            // 591
inline constexpr engine::Msg<> OnHikaruIwaButton{"OnHikaruIwaButton"};    // 700
inline constexpr engine::Msg<> OnRockButton1{"OnRockButton1"};            // 700
inline constexpr engine::Msg<> OnRockButton2{"OnRockButton2"};            // 700
inline constexpr engine::Msg<> OnTsutiyamaButton{"OnTsutiyamaButton"};    // 720
inline constexpr engine::Msg<> OnLampButton{"OnLampButton"};              // 720
inline constexpr engine::Msg<> OnTakarabakoButton{"OnTakarabakoButton"};  // 721

}  // namespace game::taps
