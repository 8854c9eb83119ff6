#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

class AdBanner;
class AdInterstitial;
class AdRewardedVideo;

// The one object of the advertising (tag "AdController"), carrying this controller and one
// component per kind of ad. Others reach it by its tag: "InitAdProc" at start-up (only in a
// build with ads), "ShowMovieInterstitialAds" on the way back to the title, and the calls below.
class AdController : public engine::Component {
 public:
  // Attached to every request so that the developers' device gets test ads; a setting.
  std::string m_TestDeviceId;

  static void Describe(engine::TypeBuilder<AdController>& b);
  static AdController* Find(engine::World& world);

  void Start() override;
  void InitAdProc();
  // The interstitial on the way back to the title, if one is loaded.
  void ShowMovieInterstitialAds();
  // The rewarded video before a hint, before an answer.
  void ShowMovieAds();
  void ShowMovieAdsForAnswer();
  void DeleteAdBanner();
  void DispAdBanner();

 private:
  AdBanner* banner() const;
  AdInterstitial* interstitial() const;
  AdRewardedVideo* video() const;
};

}  // namespace game
