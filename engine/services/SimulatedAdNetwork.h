#pragma once

#include <string>

#include "engine/services/AdNetwork.h"

namespace engine {

enum class AdFill {
  Always,      // every load fills
  Never,       // every load fails
  AfterFails,  // each kind of ad fails its first `failures` loads, then fills
  Off,         // a build without ads: nothing is available
};

struct SimulatedAdSettings {
  AdFill fill = AdFill::Always;
  int failures = 0;
  float loadSeconds = 0.5f;
  float videoSeconds = 5.0f;
  float interstitialSeconds = 3.0f;
};

// A local ad network that stands in for a real one: loads answer after a short delay on the
// game clock, filling always, never, or only after a number of failures; a shown video or
// interstitial is a full-screen "advertisement" that runs for a set time and then closes, the
// video reporting its reward just before. The viewer may close either early (the window's close
// button, the headless player's `ads close`): a video closed early gives no reward.
class SimulatedAdNetwork : public AdNetwork {
 public:
  using Fill = AdFill;
  using Settings = SimulatedAdSettings;

  explicit SimulatedAdNetwork(Settings settings = {}) : settings_(settings) {}

  // "fill", "fail", "fail:N" (N from 0 to 1000000) or "off"; false for anything else.
  static bool ParseFill(std::string_view text, Settings& settings);

  bool available() const override { return settings_.fill != Fill::Off; }
  void Initialize(std::string_view testDeviceId) override {
    initialized_ = true;
    testDeviceId_ = std::string(testDeviceId);
  }

  void LoadBanner(std::string_view unitId, AdEvents events) override;
  void DestroyBanner() override;
  bool bannerShown() const override { return banner_.state == State::Loaded; }
  void ShowSecondBanner(bool shown) override { secondBanner_ = shown; }
  bool secondBannerShown() const override { return secondBanner_; }

  void LoadInterstitial(std::string_view unitId, AdEvents events) override;
  bool interstitialLoaded() const override { return interstitial_.state == State::Loaded; }
  void ShowInterstitial() override;
  void DestroyInterstitial() override;

  void SetRewardedVideoEvents(AdEvents events) override { video_.events = std::move(events); }
  void LoadRewardedVideo(std::string_view unitId) override;
  bool rewardedVideoLoaded() const override { return video_.state == State::Loaded; }
  void ShowRewardedVideo() override;

  void Advance(float seconds) override;

  // The full-screen advertisement now showing, if any, and the seconds it has left.
  enum class Showing { None, Interstitial, RewardedVideo };
  Showing showing() const;
  float secondsLeft() const;
  // The viewer closes the advertisement that is showing before its time; false when none is.
  bool CloseEarly();

  bool initialized() const { return initialized_; }
  const std::string& testDeviceId() const { return testDeviceId_; }
  // Loads asked for so far, by kind: what a test of retries counts.
  int bannerRequests() const { return banner_.requests; }
  int interstitialRequests() const { return interstitial_.requests; }
  int videoRequests() const { return video_.requests; }
  const std::string& bannerUnit() const { return banner_.unitId; }

 private:
  enum class State { None, Loading, Loaded, Failed, Showing, Closed };
  struct Ad {
    State state = State::None;
    std::string unitId;
    AdEvents events;
    float timer = 0.0f;
    int requests = 0;
    int failuresLeft = -1;  // -1 until the first load
  };

  void StartLoad(Ad& ad, std::string_view unitId);
  bool Fills(Ad& ad);
  void AdvanceLoad(Ad& ad, float seconds);
  static void Fire(const std::function<void()>& f) {
    if (f) f();
  }

  Settings settings_;
  bool initialized_ = false;
  std::string testDeviceId_;
  bool secondBanner_ = false;
  Ad banner_, interstitial_, video_;
};

}  // namespace engine
