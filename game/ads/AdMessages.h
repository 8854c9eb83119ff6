#pragma once

#include "engine/scene/Message.h"

// The messages the advertising components handle. The offer and error boards take their close
// taps by the shared "OnCloseButton" (game/items/ItemMessages.h).
namespace game::msgs {

// AdController: requests the banner, the interstitial and the rewarded video.
inline constexpr engine::Msg<> InitAdProc{"InitAdProc"};

}  // namespace game::msgs

namespace game::taps {

// The confirm button of an offer board.
inline constexpr engine::Msg<> OnCheckButton{"OnCheckButton"};

}  // namespace game::taps
