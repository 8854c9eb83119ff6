/*
 * Drives a simulated ad network frame by frame and compares the events it reports with the
 * expected ones. A recorder turns the callbacks into words in the order they arrive, and the clock
 * moves only through Step, so no test waits in real time. Banners and interstitials take their
 * callbacks with each load, while those for rewarded videos are set once, before loading.
 */
#include "engine/services/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Recorder {
  std::vector<std::string> seen;
  // The callbacks hold this recorder's address, so it must stay in place as long as the network
  // may call them.
  AdEvents Events() {
    return AdEvents{[this] { seen.push_back("loaded"); }, [this] { seen.push_back("failed"); },
                    [this] { seen.push_back("started"); }, [this] { seen.push_back("rewarded"); },
                    [this] { seen.push_back("closed"); }};
  }
};

void Step(SimulatedAdNetwork& ads, float seconds) {
  // Adding a half rounds to the nearest frame, so a product just below a whole number loses none:
  // 0.45 s gives 27 frames and 0.05 s gives 3.
  for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) ads.Advance(kFrame);
}

TEST(SimulatedAdNetworkTest, ParsesTheFillModes) {
  struct Case {
    const char* text;
    bool ok;
    AdFill fill;
    int failures;
  };
  const Case cases[] = {
      {"fill", true, AdFill::Always, 0},
      {"fail", true, AdFill::Never, 0},
      {"off", true, AdFill::Off, 0},
      {"fail:3", true, AdFill::AfterFails, 3},
      {"fail:0", true, AdFill::AfterFails, 0},
      {"fail:", false, {}, 0},
      {"fail:-1", false, {}, 0},
      {"fail:2x", false, {}, 0},
      {"Fill", false, {}, 0},
      {"fail:99999999999", false, {}, 0},
  };
  for (const Case& c : cases) {
    SimulatedAdSettings s;
    EXPECT_EQ(SimulatedAdNetwork::ParseFill(c.text, s), c.ok) << c.text;
    // For refused text the settings are not looked at.
    if (!c.ok) continue;
    EXPECT_EQ(s.fill, c.fill) << c.text;
    EXPECT_EQ(s.failures, c.failures) << c.text;
  }
}

TEST(SimulatedAdNetworkTest, FailsNTimesPerKindThenFills) {
  SimulatedAdNetwork ads({.fill = AdFill::AfterFails, .failures = 2});
  Recorder banner, video;
  ads.SetRewardedVideoEvents(video.Events());
  // Each kind must count its own failures. With one shared count of 2, the first round would use
  // it up and the second would already load.
  for (int i = 0; i < 3; ++i) {
    ads.LoadBanner("b", banner.Events());
    ads.LoadRewardedVideo("v");
    Step(ads, 0.5f);
  }
  const std::vector<std::string> expected{"failed", "failed", "loaded"};
  EXPECT_EQ(banner.seen, expected);
  EXPECT_EQ(video.seen, expected);
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_TRUE(ads.rewardedVideoLoaded());
}

TEST(SimulatedAdNetworkTest, LoadsAnswerAfterTheLoadTimeNotBefore) {
  SimulatedAdNetwork ads({.fill = AdFill::Never});
  Recorder r;
  ads.LoadInterstitial("i", r.Events());
  // After 27 frames there is no answer yet; the next 3 complete the 30 frames, or 0.5 s, of the
  // load time.
  Step(ads, 0.45f);
  EXPECT_TRUE(r.seen.empty());
  Step(ads, 0.05f);
  EXPECT_EQ(r.seen, std::vector<std::string>{"failed"});
  EXPECT_FALSE(ads.interstitialLoaded());
}

TEST(SimulatedAdNetworkTest, AWatchedVideoRewardsThenClosesAndOneClosedEarlyOnlyCloses) {
  SimulatedAdNetwork ads({.videoSeconds = 5.0f});
  Recorder r;
  ads.SetRewardedVideoEvents(r.Events());
  ads.LoadRewardedVideo("v");
  Step(ads, 0.5f);
  ads.ShowRewardedVideo();
  EXPECT_EQ(ads.showing(), SimulatedAdNetwork::Showing::RewardedVideo);
  // These are 294 of the video's 300 frames. The last 6 bring the reward and then the close.
  Step(ads, 4.9f);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "started"}));
  Step(ads, 0.1f);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "started", "rewarded", "closed"}));
  EXPECT_FALSE(ads.rewardedVideoLoaded()) << "a shown video is used up";

  r.seen.clear();
  ads.LoadRewardedVideo("v");
  Step(ads, 0.5f);
  ads.ShowRewardedVideo();
  Step(ads, 2.0f);
  EXPECT_TRUE(ads.CloseEarly());
  // Closed after 2 s, the video would have ended within these 5 s, so a late reward would show up
  // in the list.
  Step(ads, 5.0f);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "started", "closed"}));
  // Nothing is showing any more, so there is nothing to close.
  EXPECT_FALSE(ads.CloseEarly());
}

TEST(SimulatedAdNetworkTest, ABuildWithoutAdsRequestsNothing) {
  SimulatedAdNetwork ads({.fill = AdFill::Off});
  Recorder r;
  ads.LoadBanner("b", r.Events());
  ads.LoadRewardedVideo("v");
  // One second is twice the load time, long enough for a wrongly accepted request to answer.
  Step(ads, 1.0f);
  EXPECT_FALSE(ads.available());
  EXPECT_EQ(ads.bannerRequests() + ads.videoRequests(), 0);
  EXPECT_TRUE(r.seen.empty());
}

}  // namespace
}  // namespace engine
