#pragma once

#include <ostream>

#include "engine/services/SimulatedAdNetwork.h"

namespace headless {

// "print ads": one line per ad kind, then what is showing.
//   banner shown|hidden requests N
//   second-banner shown|hidden
//   interstitial loaded|not-loaded requests N
//   video loaded|not-loaded requests N
//   showing none | showing video 3.50 | showing interstitial 1.00   (seconds left)
void WriteAds(const engine::SimulatedAdNetwork& ads, std::ostream& out);

}  // namespace headless
