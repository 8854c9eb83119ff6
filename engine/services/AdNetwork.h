#pragma once

#include <functional>
#include <string_view>

namespace engine {

// What an ad network reports about one ad. Every callback runs on the game's thread, between
// the steps of a frame; an empty one is not called.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void()> failedToLoad;
  std::function<void()> started;
  std::function<void()> rewarded;
  std::function<void()> closed;
};

// The advertising network as the game sees it: a banner at the bottom of the screen, one
// interstitial at a time and one shared rewarded video, each loaded for an ad-unit identifier.
// A second network's banner is shown and hidden together with the first. The game never waits
// for the network: it asks, and the network answers later through the events.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // False for a build without advertising: nothing is ever requested.
  virtual bool available() const = 0;
  // Starts the network; `testDeviceId` marks the developers' device, which is sent test ads.
  virtual void Initialize(std::string_view testDeviceId) = 0;

  // Replaces the banner by a new one for the unit and loads it; shown once loaded.
  virtual void LoadBanner(std::string_view unitId, AdEvents events) = 0;
  virtual void DestroyBanner() = 0;
  virtual bool bannerShown() const = 0;
  virtual void ShowSecondBanner(bool shown) = 0;
  virtual bool secondBannerShown() const = 0;

  // Replaces the interstitial by a new one for the unit and loads it.
  virtual void LoadInterstitial(std::string_view unitId, AdEvents events) = 0;
  virtual bool interstitialLoaded() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void DestroyInterstitial() = 0;

  // The one rewarded video: its events are given once, then it is loaded and shown as often as
  // wanted.
  virtual void SetRewardedVideoEvents(AdEvents events) = 0;
  virtual void LoadRewardedVideo(std::string_view unitId) = 0;
  virtual bool rewardedVideoLoaded() const = 0;
  virtual void ShowRewardedVideo() = 0;

  // Runs the network's own clock; called once a frame with the real time that has passed.
  virtual void Advance(float seconds) = 0;
};

}  // namespace engine
