#pragma once

#include "game/ads/AdUnit.h"

namespace game {

// The full-screen advertisement on the way back to the title. One is kept loaded: after one is
// shown and closed, the next is requested at once; a failed load is tried again 60 seconds
// later.
class AdInterstitial : public AdUnit {
 public:
  // The current interstitial must be destroyed before the next request.
  bool is_close_interstitial = false;

  static void Describe(engine::TypeBuilder<AdInterstitial>& b) { DescribeUnit(b); }

  void RequestInterstitial();
  // Shows the interstitial if one is loaded; otherwise nothing happens.
  void ShowInterstitial();
  void OnDestroy() override;

 protected:
  void Retry() override;

 private:
  void OnFailedToLoad();
  void OnClosed();
};

}  // namespace game
