/*
 * Prints the simulated ad network's state as short text lines, reading it through a const
 * reference so that reporting does not alter the play.
 */
#include "apps/headless/AdReports.h"

#include <cstdio>

namespace headless {

void WriteAds(const engine::SimulatedAdNetwork& ads, std::ostream& out) {
  out << "banner " << (ads.bannerShown() ? "shown" : "hidden") << " requests "
      << ads.bannerRequests() << '\n';
  out << "second-banner " << (ads.secondBannerShown() ? "shown" : "hidden") << '\n';
  out << "interstitial " << (ads.interstitialLoaded() ? "loaded" : "not-loaded") << " requests "
      << ads.interstitialRequests() << '\n';
  out << "video " << (ads.rewardedVideoLoaded() ? "loaded" : "not-loaded") << " requests "
      << ads.videoRequests() << '\n';
  using S = engine::SimulatedAdNetwork::Showing;
  const S showing = ads.showing();
  // With nothing showing there is no remaining time to print, so the report ends here.
  if (showing == S::None) {
    out << "showing none\n";
    return;
  }
  char left[32];
  // Two decimals give the number a fixed shape: 3.5 seconds left prints as 3.50.
  std::snprintf(left, sizeof left, "%.2f", static_cast<double>(ads.secondsLeft()));
  out << "showing " << (showing == S::RewardedVideo ? "video " : "interstitial ") << left << '\n';
}

}  // namespace headless
