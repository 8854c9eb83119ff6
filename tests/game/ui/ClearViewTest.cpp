/*
 * Drives the game to its clear view or its title and checks what reaches the outside: review
 * requests, opened pages, shared texts and the banner download. The tests tap buttons or send
 * messages through the game driver, advance the game's time, then read the recording services, the
 * counted messages or the log. Where a delay matters, one check falls shortly before the moment
 * and another shortly after it. The fixtures clear the messages or the log at the end of their
 * set-up, so counts start from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/services/RecordingPlatform.h"
#include "engine/ui/Graphic.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/OutsideLinks.h"
#include "game/ui/ShareButton.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

const std::string kButtons = "UICanvas/Clear/ClearButtons/";

// A file that cannot be opened gives an empty vector, which the banner cases below would take for
// a server that never answers.
std::vector<std::uint8_t> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ESCAPE_TEST_FIXTURES) + "/pictures/" + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The world's own recording services, which the game uses when the program gives none.
struct Recording {
  engine::RecordingBrowser* browser = nullptr;
  engine::RecordingDownloader* downloader = nullptr;
  engine::RecordingShare* share = nullptr;
  engine::RecordingReview* review = nullptr;
};

// The platform holds its services by base type, and the cast gives null for one that is not a
// recorder. The clear view's set-up therefore asserts the three it uses.
Recording Recorders(engine::World& world) {
  const engine::Platform& p = world.platform();
  return {dynamic_cast<engine::RecordingBrowser*>(p.browser),
          dynamic_cast<engine::RecordingDownloader*>(p.downloader),
          dynamic_cast<engine::RecordingShare*>(p.share),
          dynamic_cast<engine::RecordingReview*>(p.review)};
}

// The clear view on screen, reached as the escape reaches it.
class ClearView : public test::InPlay {
 protected:
  explicit ClearView(test::DriverOptions options = {}) : InPlay(std::move(options)) {}
  void SetUp() override {
    // The base set-up has to come first, since the message needs a running game to reach. The
    // three seconds bring the view on screen, and the tests count the six-second wait for the
    // review from their end.
    InPlay::SetUp();
    game.SendToTag("UIController", "DispGameClear");
    game.Advance(3.0f);
    ASSERT_TRUE(game.Shown("UICanvas/Clear"));
    rec = Recorders(game.world());
    ASSERT_TRUE(rec.review && rec.browser && rec.share);
    game.ClearMessages();
  }
  Recording rec;
};

TEST_F(ClearView, ReviewIsAskedForSixSecondsAfterTheViewShows) {
  // Stops 0.05 s short of six seconds, then goes 0.05 s past; the request must fall in between and
  // come once.
  game.Advance(5.95f);
  EXPECT_TRUE(rec.review->requests.empty());
  game.Advance(0.1f);
  EXPECT_EQ(rec.review->requests, std::vector<std::string>{GamePage(game.world())});
}

TEST_F(ClearView, AnyButtonPressedBeforeThenKeepsTheReviewFromBeingAsked) {
  // The review button opens the game's page and is free again after its punch; the request
  // still does not follow.
  ASSERT_TRUE(game.Tap(kButtons + "ReviewButton").pressed);
  game.Advance(0.25f);
  EXPECT_EQ(rec.browser->opened,
            std::vector<std::string>{LinkAddress(game.world(), links::GamePageAndroid)});
  game.Advance(6.0f);
  EXPECT_TRUE(rec.review->requests.empty());
}

TEST_F(ClearView, BackToTitleShowsTheInterstitialThenTheTitleHalfASecondLater) {
  ASSERT_TRUE(game.Tap(kButtons + "ClearButton").pressed);
  game.Advance(0.2f);
  // The ad is asked for within 0.2 s of the tap, and the title waits half a second more: at 0.65 s
  // it has not been sent, at 0.75 s it has been sent once.
  EXPECT_EQ(game.CountReaching("AdController", "ShowMovieInterstitialAds"), 1);
  EXPECT_EQ(game.CountDelivered("DispTitle"), 0);
  game.Advance(0.45f);
  EXPECT_EQ(game.CountDelivered("DispTitle"), 0);
  game.Advance(0.1f);
  EXPECT_EQ(game.CountDelivered("DispTitle"), 1);
  EXPECT_TRUE(game.Shown("UICanvas/TitleUI"));
  game.Advance(6.0f);
  EXPECT_TRUE(rec.review->requests.empty());
}

// Each case sets a single flag, so each reason for leaving out the ad is shown to be enough alone.
struct NoAdCase {
  const char* what;
  bool noAds;
  bool debug;
  bool developmentBuild;
};

class ClearViewWithoutAds : public ClearView, public ::testing::WithParamInterface<NoAdCase> {
 protected:
  // The build kind is a driver option and has to be known before the game is made, unlike the two
  // state flags that the test body sets. GetParam is static, so it can be called before the
  // WithParamInterface base is constructed.
  ClearViewWithoutAds()
      : ClearView(test::DriverOptions{.developmentBuild = GetParam().developmentBuild}) {}
};

TEST_P(ClearViewWithoutAds, BackToTitleGoesAtOnce) {
  State().noAds = GetParam().noAds;
  State().onDebugMode = GetParam().debug;
  ASSERT_TRUE(game.Tap(kButtons + "ClearButton").pressed);
  // With an ad the title is still missing at 0.2 s, so finding it here shows that the half-second
  // wait is skipped too.
  game.Advance(0.2f);
  EXPECT_EQ(game.CountDelivered("DispTitle"), 1);
  EXPECT_EQ(game.CountReaching("AdController", "ShowMovieInterstitialAds"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearViewWithoutAds,
                         ::testing::Values(NoAdCase{"no ads", true, false, false},
                                           NoAdCase{"developer mode", false, true, false},
                                           NoAdCase{"development build", false, false, true}));

TEST_F(ClearView, ShareHandsTheMessageOfTheLanguageToTheShareService) {
  State().language = Const::Language::JAPANESE;
  ASSERT_TRUE(game.Tap(kButtons + "ShareButton").pressed);
  EXPECT_TRUE(rec.share->texts.empty());
  game.Advance(0.25f);
  ASSERT_EQ(rec.share->texts.size(), 1u);
  EXPECT_EQ(rec.share->texts[0], ComposeShareMessage(game.world(), Const::Language::JAPANESE));
  // The share service's notice is shown to the player for 3 s.
  const std::string notice = kButtons + "ShareNotice";
  EXPECT_TRUE(game.Shown(notice));
  EXPECT_EQ(game.Object(notice).GetComponent<engine::Text>()->Shown(), "shared");
  // The notice came up within the 0.25 s above, so its 3 s end at most 3.25 s after the tap. The
  // two checks fall at 3.15 and 3.3 s.
  game.Advance(2.9f);
  EXPECT_TRUE(game.Shown(notice));
  game.Advance(0.15f);
  EXPECT_FALSE(game.Shown(notice));
}

TEST(ShareMessage, TitlePerLanguageLinksAndTheJapaneseHashtagOnlyInJapanese) {
  test::GameDriver game;
  engine::World& w = game.world();
  const std::string links = " iOS[" + LinkAddress(w, links::GamePageIOS) + "] Android[" +
                            LinkAddress(w, links::GamePageAndroid) + "] #LanternKeyStudio";
  // The expected texts are built with LinkAddress too, so an empty address would match itself on
  // both sides and go unnoticed without this check.
  ASSERT_NE(LinkAddress(w, links::GamePageIOS), "");
  EXPECT_EQ(ComposeShareMessage(w, Const::Language::ENGLISH),
            "Escape from the Jeweller's Mine" + links);
  EXPECT_EQ(ComposeShareMessage(w, Const::Language::JAPANESE),
            "宝石商の鉱山からの脱出" + links + " #脱出ゲーム");
  EXPECT_EQ(ComposeShareMessage(w, Const::Language::KOREAN), "보석상의 광산 탈출" + links);
  EXPECT_EQ(ComposeShareMessage(w, Const::Language::ARABIC).find("#脱出ゲーム"), std::string::npos);
  // A language value the game does not know takes the English title.
  EXPECT_EQ(ComposeShareMessage(w, 42), "Escape from the Jeweller's Mine" + links);
}

// The studio banner of the title, downloading from the moment the title shows.
class StudioBanner : public ::testing::Test {
 protected:
  void SetUp() override {
    game.ToTitle();
    rec = Recorders(game.world());
    address = LinkAddress(game.world(), links::DeveloperBanner);
    ASSERT_EQ(rec.downloader->started.size(), 1u);
    EXPECT_EQ(rec.downloader->started[0].address, address);
    EXPECT_EQ(rec.downloader->started[0].maxBytes, 1024u * 1024u);
    game.ClearLog();
  }
  engine::RawImage& Banner() {
    return *game.Object("UICanvas/TitleUI/StudioBannerButton").GetComponent<engine::RawImage>();
  }
  int BannerWarnings() {
    return static_cast<int>(std::count_if(game.log().begin(), game.log().end(), [](const auto& l) {
      return l.find("developer banner") != std::string::npos;
    }));
  }

  test::GameDriver game;
  Recording rec;
  std::string address;
};

TEST_F(StudioBanner, ShowsTheDownloadedPictureAtItsOwnSizeAndOnlyThenOpensThePage) {
  EXPECT_FALSE(Banner().enabled());
  game.SendToTag("UIController", "DispTitle");
  // Sent straight to the object instead of tapped, so the handler itself is seen to open nothing
  // while no picture has come.
  game.world().Send(&Banner().gameObject(), "OnKanoruBannerButton");
  EXPECT_TRUE(rec.browser->opened.empty());

  rec.downloader->Answer(address, ReadFixture("banner.png"));
  game.Frames(1);
  EXPECT_TRUE(Banner().enabled());
  ASSERT_TRUE(Banner().texture);
  EXPECT_EQ(Banner().texture->width, 640);
  EXPECT_EQ(Banner().texture->height, 100);
  EXPECT_EQ(Banner().gameObject().rect.size, glm::vec2(640, 100));
  EXPECT_EQ(BannerWarnings(), 0);
  ASSERT_TRUE(game.Tap("UICanvas/TitleUI/StudioBannerButton").pressed);
  EXPECT_EQ(rec.browser->opened,
            std::vector<std::string>{LinkAddress(game.world(), links::DeveloperPage)});
}

// The last two fields choose between three outcomes. A set failure is looked at first and fails
// the download; otherwise a body that is not empty is delivered; with neither, the server stays
// silent.
struct BadDownload {
  const char* what;
  std::vector<std::uint8_t> body;  // answered when not empty
  const char* failure;             // answered as a failure when set
};

class StudioBannerFails : public StudioBanner, public ::testing::WithParamInterface<BadDownload> {};

TEST_P(StudioBannerFails, KeepsTheAuthoredPictureAndLogsOnce) {
  const BadDownload& c = GetParam();
  const glm::vec2 authored = Banner().gameObject().rect.size;
  if (c.failure)
    rec.downloader->Fail(address, c.failure);
  else if (!c.body.empty())
    rec.downloader->Answer(address, c.body);
  game.Advance(4.9f);
  // Just the silent case is still waiting at 4.9 s. It goes on to 5.05 s, past the five-second
  // limit, and then has to meet the same checks as the others.
  if (!c.failure && c.body.empty()) {
    EXPECT_FALSE(Banner().enabled()) << "waits 5 s for a slow server";
    game.Advance(0.15f);
    EXPECT_TRUE(rec.downloader->started[0].cancelled);
  }
  EXPECT_TRUE(Banner().enabled());
  EXPECT_FALSE(Banner().texture);
  EXPECT_EQ(Banner().gameObject().rect.size, authored);
  EXPECT_EQ(BannerWarnings(), 1);
  game.Advance(10.0f);
  EXPECT_EQ(BannerWarnings(), 1);
}

// The oversized body is 1,048,577 bytes, one more than the maxBytes checked in the set-up.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudioBannerFails,
    ::testing::Values(BadDownload{"network error", {}, "could not connect"},
                      BadDownload{"not a picture", {'<', 'h', 't', 'm', 'l', '>'}, nullptr},
                      BadDownload{"wider than decoded", ReadFixture("too-wide.png"), nullptr},
                      BadDownload{"over a mebibyte",
                                  std::vector<std::uint8_t>(1024 * 1024 + 1, 0x89), nullptr},
                      BadDownload{"no answer", {}, nullptr}));

TEST(OutsideLinks, OnlyHttpsAddressesOpenAndTheCheckNamesTheOthers) {
  test::GameDriver game(
      test::DriverOptions{.content = std::string(ESCAPE_TEST_FIXTURES) + "/game/outside"});
  engine::World& w = game.world();
  auto* browser = dynamic_cast<engine::RecordingBrowser*>(w.platform().browser);
  ASSERT_TRUE(browser);
  EXPECT_TRUE(OpenLink(w, "PrivacyPolicy"));
  for (const char* name :
       {"Plain", "Script", "File", "Spaced", "NoHost", "Option", "Number", "Nowhere"}) {
    EXPECT_FALSE(OpenLink(w, name)) << name;
    EXPECT_FALSE(OpenLink(w, name)) << name;
  }
  EXPECT_EQ(browser->opened, std::vector<std::string>{"https://studio.example/privacy"});
  // An empty list here shows that the bad addresses are stopped before the browser service is
  // handed them.
  EXPECT_TRUE(browser->refused.empty());
  EXPECT_EQ(game.log().size(), 8u) << "one line per refused name, however often it is asked";

  std::vector<engine::ContentError> errors;
  // Checks the link asset as a whole instead of one name on use. Seven of the eight refused names
  // come back as fields; Nowhere is refused by OpenLink but not reported here.
  ValidateLinks(*w.content().GetData(links::kAsset), errors);
  std::vector<std::string> fields;
  for (const auto& e : errors) fields.push_back(e.field);
  // Sorted so that the comparison does not depend on the order in which the errors were found.
  std::sort(fields.begin(), fields.end());
  EXPECT_EQ(fields, (std::vector<std::string>{"File", "NoHost", "Number", "Option", "Plain",
                                              "Script", "Spaced"}));
}

}  // namespace
}  // namespace game
