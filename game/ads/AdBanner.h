#pragma once

#include "game/ads/AdUnit.h"

namespace game {

// The banner at the bottom of the screen during play, with the second network's banner beside
// it. It is taken down while an interstitial or a rewarded video plays and requested anew when
// that closes. A banner that fails to load is requested again 60 seconds later.
class AdBanner : public AdUnit {
 public:
  static void Describe(engine::TypeBuilder<AdBanner>& b) { DescribeUnit(b); }

  void RequestBanner();
  // Takes both banners down (the second one is paused and hidden).
  void DeleteBanner();
  // Requests a new banner and shows the second one again.
  void DispBanner();
  void OnDestroy() override;

 protected:
  void Retry() override { RequestBanner(); }

 private:
  void OnFailedToLoad();
};

}  // namespace game
