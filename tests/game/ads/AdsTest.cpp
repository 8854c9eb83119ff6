/*
 * Plays the hint and answer buttons against a simulated ad network and checks when a video must be
 * watched first, what happens to music and banners meanwhile, and when failed loads are tried
 * again. The fixtures differ in how the network fills its requests and in the switches that lift
 * the gate. Tests tap, advance the game's clock and then read the boards, the delivered messages
 * and the request counters, so the waits decide what a check can see.
 */
#include <gtest/gtest.h>

#include "game/ads/AdController.h"
#include "game/ads/AdRewardedVideo.h"
#include "game/core/Const.h"
#include "game/hints/HintBoard.h"
#include "tests/game/hints/HintPlay.h"

namespace game::test {
namespace {

const char* const kHintButton = "UICanvas/Game/GameButtonGroup/HintButton";

// The hint fixture in a release build with ads: every hint and answer view is paid for.
class AdsPlay : public HintPlay {
 protected:
  // The derived fixtures pass settings that make loads fail; with the default ones the first loads
  // fill.
  explicit AdsPlay(engine::SimulatedAdSettings ads = {}) : HintPlay(ads) {}

  void SetUp() override {
    HintPlay::SetUp();
    game.Advance(0.6f);  // the first loads have answered
  }
  // True when the board exists, even if it is not visible; game.Shown is used where visibility
  // matters.
  bool Open(const char* name) { return World().FindByPath(std::string(kBoards) + name) != nullptr; }
  // The wait lets the tap take effect before the caller looks. A failed ASSERT leaves only this
  // helper, and the test itself runs on.
  void TapHintButton() {
    ASSERT_TRUE(game.Tap(kHintButton).pressed);
    game.Advance(0.25f);
  }
  void Confirm(const char* board) {
    ASSERT_TRUE(game.Tap(std::string(kBoards) + board + "/CheckButton").pressed);
    game.Advance(0.25f);
  }
  // Find's result is dereferenced unchecked, so the controller must already be in the world.
  AdController& Ads() { return *AdController::Find(World()); }
};

TEST_F(AdsPlay, StartUpRequestsEveryKindOfAdWithTheTestUnits) {
  EXPECT_TRUE(network->initialized());
  EXPECT_EQ(network->testDeviceId(), "fixture-device");
  EXPECT_EQ(network->bannerUnit(), "fixture-test-banner");
  EXPECT_TRUE(network->bannerShown());
  EXPECT_TRUE(network->secondBannerShown());
  // Loaded, not just requested: the wait in SetUp covers the answers.
  EXPECT_TRUE(network->interstitialLoaded());
  EXPECT_TRUE(network->rewardedVideoLoaded());
}

TEST_F(AdsPlay, EveryHintViewNeedsItsOwnVideo) {
  OnlyUnsolved(2);
  for (int view = 1; view <= 2; ++view) {
    // Starts the message counts afresh, so the StopMusic and PlayMusic checks below each see one
    // video only.
    game.ClearMessages();
    TapHintButton();
    ASSERT_TRUE(Open("WatchAdsBoard")) << view;
    EXPECT_EQ(Board("HintBoard"), nullptr);
    Confirm("WatchAdsBoard");
    EXPECT_FALSE(Open("WatchAdsBoard"));
    EXPECT_EQ(network->showing(), engine::SimulatedAdNetwork::Showing::RewardedVideo);
    EXPECT_FALSE(network->bannerShown());
    EXPECT_FALSE(network->secondBannerShown());
    EXPECT_EQ(game.CountDelivered("StopMusic"), 1);
    // Long enough for the video to run to its reward; after 2 s it can still be closed without
    // one, as a later test does.
    game.Advance(5.0f);
    ASSERT_NE(Board("HintBoard"), nullptr) << view;
    EXPECT_EQ(game.CountDelivered("PlayMusic"), 1);
    game.Advance(0.6f);
    EXPECT_TRUE(network->bannerShown());
    EXPECT_TRUE(network->rewardedVideoLoaded()) << "the next video loads after one was shown";
    TapPageButton("HintCloseButton");
  }
  // One request at start-up and one after each of the two videos shown: 1 + 2 = 3.
  EXPECT_EQ(network->videoRequests(), 3);
}

TEST_F(AdsPlay, InArabicTheBoardsShowTheirTextsAsPictures) {
  // Arabic goes first, so the English round also shows that nothing of the picture texts is left
  // over.
  for (int language : {Const::Language::ARABIC, Const::Language::ENGLISH}) {
    State().language = language;
    const bool ar = language == Const::Language::ARABIC;
    TapHintButton();
    EXPECT_EQ(game.Shown(std::string(kBoards) + "WatchAdsBoard/ARText"), ar);
    EXPECT_EQ(game.Shown(std::string(kBoards) + "WatchAdsBoard/ARNetText"), ar);
    EXPECT_EQ(game.Shown(std::string(kBoards) + "WatchAdsBoard/Text"), !ar);
    // Asked for by message, because no video fails in this test.
    game.SendToTag("UIController", "DispErrorAdsBoard");
    EXPECT_EQ(game.Shown(std::string(kBoards) + "ErrorMovieAdBoard/ARText2"), ar);
    EXPECT_EQ(game.Shown(std::string(kBoards) + "ErrorMovieAdBoard/Text1"), !ar);
    // Neither board was closed by its own button, so both are removed here; otherwise the next
    // round would find the boards of this language under the same paths.
    World().Destroy(World().FindByPath(std::string(kBoards) + "WatchAdsBoard"));
    World().Destroy(World().FindByPath(std::string(kBoards) + "ErrorMovieAdBoard"));
    game.Frames(1);
  }
}

TEST_F(AdsPlay, AVideoClosedBeforeItsRewardOpensNothingAndBringsMusicAndBannerBack) {
  TapHintButton();
  Confirm("WatchAdsBoard");
  // Cleared once the video is running, so the one PlayMusic counted below belongs to its closing.
  game.ClearMessages();
  game.Advance(2.0f);
  ASSERT_TRUE(network->CloseEarly());
  game.Advance(0.6f);
  EXPECT_EQ(Board("HintBoard"), nullptr);
  EXPECT_EQ(game.CountDelivered("PlayMusic"), 1);
  EXPECT_TRUE(network->bannerShown());
  EXPECT_TRUE(network->secondBannerShown());
}

TEST_F(AdsPlay, ClosingTheOfferLeavesTheHintBoardUnderItUsable) {
  OnlyUnsolved(2);
  OpenHint();
  TapPageButton("HintAnswerButton");
  ASSERT_TRUE(Open("WatchAdsAnswerBoard"));
  ASSERT_TRUE(game.Tap(std::string(kBoards) + "WatchAdsAnswerBoard/CloseButton").pressed);
  game.Advance(0.25f);
  EXPECT_FALSE(Open("WatchAdsAnswerBoard"));
  ASSERT_NE(Board("HintBoard"), nullptr);
  // The hint's own button answers again, so the closed offer no longer stands in the way of taps.
  TapPageButton("HintCloseButton");
  EXPECT_EQ(Board("HintBoard"), nullptr);
}

TEST_F(AdsPlay, TheAnswerAfterItsVideoClosesTheHintAndRestoresTheCameraFirst) {
  OnlyUnsolved(1);
  // Taken before the hint opens, to compare with the position the answer board stores.
  const CameraPose before = Camera();
  OpenHint();
  TapPageButton("HintRightButton");
  TapPageButton("HintRightButton");
  TapPageButton("HintAnswerButton");
  Confirm("WatchAdsAnswerBoard");
  game.Advance(5.0f);
  EXPECT_EQ(Board("HintBoard"), nullptr);
  ASSERT_NE(Board("AnswerBoard"), nullptr);
  // An answer board opened before the camera was put back would have stored the camera position of
  // the hint page.
  EXPECT_EQ(Board("AnswerBoard")->GetComponent<AnswerBoard>()->m_CameraPos, before.position);
  EXPECT_EQ(analytics->Count("answer_watch", "answer_no", 1), 1);
}

// No load ever fills, so no kind of ad becomes ready.
class NoFillPlay : public AdsPlay {
 protected:
  NoFillPlay() : AdsPlay({.fill = engine::AdFill::Never}) {}
};

TEST_F(NoFillPlay, NoVideoGivesTheErrorBoardAndTheLoadIsRetriedAMinuteLater) {
  TapHintButton();
  // The offer appears even though no video is loaded; only confirming it leads to the error board.
  Confirm("WatchAdsBoard");
  EXPECT_FALSE(Open("WatchAdsBoard"));
  EXPECT_TRUE(Open("ErrorMovieAdBoard"));
  EXPECT_EQ(Board("HintBoard"), nullptr);
  ASSERT_TRUE(game.Tap(std::string(kBoards) + "ErrorMovieAdBoard/CloseButton").pressed);
  game.Advance(0.25f);
  EXPECT_FALSE(Open("ErrorMovieAdBoard"));

  // Every kind failed its first load about a second ago; each retries 60 s after its failure.
  const int banners = network->bannerRequests(), videos = network->videoRequests();
  // The wait in SetUp and the three taps come to about 0.6 + 3 x 0.25 = 1.35 s, so this ends near
  // 59.35 s, just before the retries are due. The 1.5 s further down reach about 60.85 s and pass
  // them.
  game.Advance(58.0f);
  EXPECT_EQ(network->bannerRequests(), banners);
  EXPECT_EQ(network->videoRequests(), videos);
  game.Advance(1.5f);
  EXPECT_EQ(network->bannerRequests(), banners + 1);
  EXPECT_EQ(network->videoRequests(), videos + 1);
  // One request at start-up and one retry.
  EXPECT_EQ(network->interstitialRequests(), 2);
}

// The first load fails and the retry fills.
class FailTwicePlay : public AdsPlay {
 protected:
  FailTwicePlay() : AdsPlay({.fill = engine::AdFill::AfterFails, .failures = 1}) {}
};

TEST_F(FailTwicePlay, AFailedVideoIsShownOnceItsRetryFills) {
  EXPECT_FALSE(network->rewardedVideoLoaded());
  // With the 0.6 s of SetUp this reaches about 60.6 s, enough for the retry to go out and be
  // answered.
  game.Advance(60.0f);
  EXPECT_TRUE(network->rewardedVideoLoaded());
  OnlyUnsolved(2);
  TapHintButton();
  Confirm("WatchAdsBoard");
  game.Advance(5.0f);
  EXPECT_NE(Board("HintBoard"), nullptr);
}

TEST_F(AdsPlay, TheInterstitialShowsOnlyWhenLoadedAndTheNextOneLoadsAfterIt) {
  game.ClearMessages();
  game.SendToTag("AdController", "ShowMovieInterstitialAds");  // as the way back to the title
  EXPECT_EQ(network->showing(), engine::SimulatedAdNetwork::Showing::Interstitial);
  EXPECT_FALSE(network->bannerShown());
  EXPECT_EQ(game.CountDelivered("StopMusic"), 1);
  game.Advance(3.0f);
  EXPECT_EQ(network->showing(), engine::SimulatedAdNetwork::Showing::None);
  EXPECT_EQ(game.CountDelivered("PlayMusic"), 1);
  // The request at start-up and the one sent once this ad was over; its answer comes only within
  // the 0.6 s further down.
  EXPECT_EQ(network->interstitialRequests(), 2);
  // Not loaded yet: nothing happens.
  Ads().ShowMovieInterstitialAds();
  EXPECT_EQ(network->showing(), engine::SimulatedAdNetwork::Showing::None);
  game.Advance(0.6f);
  EXPECT_TRUE(network->bannerShown());
  EXPECT_TRUE(network->interstitialLoaded());
}

// Without ads in force the hint button, the confirm and the answer button open the boards at
// once: no offer, no video.
struct NoGate {
  // Also used as the name of the test case, so it may hold only letters, digits and underscores
  // and must be unique.
  const char* what;
  bool noAds;
  bool debug;
  bool development;
};

class UngatedPlay : public HintPlay, public ::testing::WithParamInterface<NoGate> {
 protected:
  // The development switch is needed to build the game, so it is passed here, while the test sets
  // the other two in the running game's state.
  UngatedPlay() : HintPlay({}, GetParam().development) {}
};

TEST_P(UngatedPlay, TheBoardsOpenAtOnce) {
  State().noAds = GetParam().noAds;
  State().onDebugMode = GetParam().debug;
  OnlyUnsolved(2);
  ASSERT_TRUE(game.Tap(kHintButton).pressed);
  game.Advance(0.25f);
  EXPECT_EQ(World().FindByPath(std::string(kBoards) + "WatchAdsBoard"), nullptr);
  ASSERT_NE(Board("HintBoard"), nullptr);
  // Where AdsPlay gets an offer on top of the hint, here the answer replaces the hint straight
  // away.
  TapPageButton("HintAnswerButton");
  EXPECT_EQ(Board("HintBoard"), nullptr);
  EXPECT_NE(Board("AnswerBoard"), nullptr);
  EXPECT_EQ(network->showing(), engine::SimulatedAdNetwork::Showing::None);
}

// Each row turns on a single switch, which shows that each one lifts the gate without the others.
INSTANTIATE_TEST_SUITE_P(Ads, UngatedPlay,
                         ::testing::Values(NoGate{"noAds", true, false, false},
                                           NoGate{"debug", false, true, false},
                                           NoGate{"development", false, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

class NoAdsBuild : public HintPlay {
 protected:
  NoAdsBuild() : HintPlay({.fill = engine::AdFill::Off}) {}
};

TEST_F(NoAdsBuild, ABuildWithoutAdsRunsWithNoAdsAndRequestsNothing) {
  // The test does not set this: a build whose ads are off puts the state into noAds by itself.
  EXPECT_TRUE(State().noAds);
  // Counts cannot be negative, so a sum of 0 means that none of the three kinds was requested.
  EXPECT_EQ(network->bannerRequests() + network->interstitialRequests() + network->videoRequests(),
            0);
  EXPECT_FALSE(network->secondBannerShown());
}

}  // namespace
}  // namespace game::test
