#pragma once

#include "engine/scene/Message.h"

// What hints and answers send to the room's fixtures and effects to stage a page, and to have
// each owner rebuild its own state when the board closes. These are the receivers' names; they
// live in their own namespace so that this header sits beside the room's own without clashes.
namespace game::staging {

// Drawer group n is every object tagged "Hikidashi<n>", hinged-door group n every one tagged
// "Hiraki<n>", n = 1 to 8.
inline constexpr int kGroupCount = 8;
inline constexpr engine::Msg<> OpenStateHikidashi{"OpenStateHikidashi"};
inline constexpr engine::Msg<> CloseStateHikidashi{"CloseStateHikidashi"};
inline constexpr engine::Msg<> RestoreStateHikidashi{"RestoreStateHikidashi"};
inline constexpr engine::Msg<> OpenStateHiraki{"OpenStateHiraki"};
inline constexpr engine::Msg<> CloseStateHiraki{"CloseStateHiraki"};
inline constexpr engine::Msg<> RestoreStateHiraki{"RestoreStateHiraki"};

// The room controller's star-pearl sparkle and the bird's jewel sparkle.
inline constexpr engine::Msg<> DispEffShinyStarPearlForHint{"DispEffShinyStarPearlForHint"};
inline constexpr engine::Msg<> UnDispEffShinyStarPearlForHint{"UnDispEffShinyStarPearlForHint"};
inline constexpr engine::Msg<> DispEffJewelForHint{"DispEffJewelForHint"};
inline constexpr engine::Msg<> UnDispEffJewelForHint{"UnDispEffJewelForHint"};

// The carpet (tag "Jyutan"), at once and without touching its open flag.
inline constexpr engine::Tag Jyutan{"Jyutan"};
inline constexpr engine::Msg<> OpenStatusJyutanForHelp{"OpenStatusJyutanForHelp"};
inline constexpr engine::Msg<> CloseStatusJyutanForHelp{"CloseStatusJyutanForHelp"};

// The mine's lamp flames (tag "KozanController").
inline constexpr engine::Tag KozanController{"KozanController"};
inline constexpr engine::Msg<> DispEffLampFlame{"DispEffLampFlame"};
inline constexpr engine::Msg<> UnDispEffLampFlame{"UnDispEffLampFlame"};

}  // namespace game::staging
