#pragma once

#include "engine/scene/Message.h"

// The messages the advertising components handle. The offer and error boards take their taps
// by the shared "OnCheckButton" (game/ui/UIMessages.h) and "OnCloseButton"
// (game/items/ItemMessages.h).
namespace game::msgs {

// AdController: requests the banner, the interstitial and the rewarded video.
inline constexpr engine::Msg<> InitAdProc{"InitAdProc"};
// AdController: shows the interstitial if one is loaded (on the way back to the title).
inline constexpr engine::Msg<> ShowMovieInterstitialAds{"ShowMovieInterstitialAds"};

}  // namespace game::msgs
