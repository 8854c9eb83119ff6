/*
 * Plays the game from launch to the title and checks what the player, the store and the mixer get
 * on the way: timing, first saved keys, language, fades and developer readouts. Each test makes
 * its own GameDriver, and time passes only as the test runs frames of 1/60 s, so moments can be
 * given as exact frame counts. Tests of the title call ToTitle first, while tests of the loading
 * scene look at the objects before that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Graphic.h"
#include "game/core/Const.h"
#include "tests/game/flow/GameDriver.h"

namespace game {
namespace {

using test::DriverOptions;
using test::GameDriver;
namespace Key = Const::StoreKey;

constexpr const char* kTitleView = "UICanvas/TitleUI";

TEST(Startup, TitleComesAfterFourSecondsAndNotAFrameSooner) {
  GameDriver game;
  game.Frames(239);  // 3.983 s
  EXPECT_EQ(game.world().sceneName(), "loading");
  EXPECT_FALSE(game.Exists(kTitleView));
  EXPECT_EQ(game.CountDelivered("DispTitle"), 0);

  game.Frames(1);  // 4.0 s
  EXPECT_EQ(game.world().sceneName(), "title");
  EXPECT_TRUE(game.Shown(kTitleView));
  EXPECT_FALSE(game.Shown("UICanvas/Game"));
  EXPECT_FALSE(game.Shown("UICanvas/Clear"));
  EXPECT_FALSE(game.Exists("LoadingCanvas")) << "the loading scene stays behind the title";
  EXPECT_EQ(game.state().nowScreenNo, 0);
}

TEST(Startup, FirstStartWritesOnlyTheVersionAndTheCatDial) {
  GameDriver game;
  game.ToTitle();
  // The whole key list is compared, so a setting saved with its default value would fail here
  // although the game would look the same.
  EXPECT_EQ(game.store().Keys(), (std::vector<std::string>{"NekoDial", "VersionNo"}));
  EXPECT_EQ(game.store().GetInt(Key::VersionNo), 1);

  const GameState& gs = game.state();
  EXPECT_EQ(gs.saveGameOn, Const::SaveGame::DATA_NASHI);
  EXPECT_EQ(gs.soundOn, Const::Sound::SOUND_ON);
  EXPECT_EQ(gs.musicVolume, 1.0f);
  EXPECT_EQ(gs.effectVolume, 1.0f);
  // The mixer is told the settings once the title is up.
  const std::string mixer = "Audio/AudioMixerController";
  EXPECT_EQ(game.CountReaching(mixer, "UnmuteSoundVolume"), 1);
  EXPECT_EQ(game.CountReaching(mixer, "MuteSoundVolume"), 0);
  for (const test::SeenMessage& m : game.messages()) {
    if (m.message == "SetMusicVolumeValue" || m.message == "SetEffectVolumeValue") {
      // Arguments are recorded as text, so a volume of 1.0 appears as "1".
      EXPECT_EQ(m.arg, "1") << m.message;
    }
  }
}

TEST(Startup, CatDialIsSixDigitsFromOneToThreeForEverySeed) {
  std::vector<std::string> dials;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    GameDriver game(DriverOptions{.seed = seed});
    game.ToTitle();
    const std::string dial = game.store().GetString(Key::NekoDial);
    // An ASSERT, because the loop below uses the string's length to index the dial in the state.
    ASSERT_EQ(dial.size(), 6u) << "seed " << seed;
    for (std::size_t i = 0; i < dial.size(); ++i) {
      EXPECT_TRUE(dial[i] >= '1' && dial[i] <= '3') << "seed " << seed << ": " << dial;
      // Subtracting '0' turns the character into its number, '3' into 3, so the saved text and the
      // state must agree place by place.
      EXPECT_EQ(game.state().shikakeNekoDial[i], dial[i] - '0') << "seed " << seed;
    }
    dials.push_back(dial);
  }
  // Drawn, not fixed: twelve launches with different seeds do not all agree.
  EXPECT_NE(std::count(dials.begin(), dials.end(), dials.front()), 12);
}

// A device language and what must follow from it. The number in the state and the code of the
// loaded texts can differ: Arabic keeps its own number but loads the "en" texts and shows pictures
// instead, while "nl" falls back to English in both.
struct DeviceLanguageCase {
  const char* device;
  int language;
  const char* textCode;
  bool arabicPictures;
};

class StartupLanguage : public ::testing::TestWithParam<DeviceLanguageCase> {};

TEST_P(StartupLanguage, FollowsTheDeviceWithoutStoringIt) {
  const DeviceLanguageCase& c = GetParam();
  GameDriver game(DriverOptions{.language = c.device});
  game.ToTitle();
  EXPECT_EQ(game.state().language, c.language);
  EXPECT_FALSE(game.store().HasKey(Key::Language));
  ASSERT_NE(game.world().localization(), nullptr);
  EXPECT_EQ(game.world().localization()->language(), c.textCode);

  const std::string buttons = "UICanvas/TitleUI/TitleButtons/";
  EXPECT_EQ(game.Shown(buttons + "StartButton/TextAR"), c.arabicPictures);
  EXPECT_EQ(game.Shown(buttons + "StartButton/Text"), !c.arabicPictures);
  // Reads the pictures' own active flags, which do not depend on whether the load button above
  // them is shown.
  EXPECT_EQ(game.Object(buttons + "LoadButton/TextAR").activeSelf(), c.arabicPictures);
  EXPECT_EQ(game.Object(buttons + "LoadButton/Text").activeSelf(), !c.arabicPictures);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, StartupLanguage,
    ::testing::Values(DeviceLanguageCase{"en", Const::Language::ENGLISH, "en", false},
                      DeviceLanguageCase{"ja", Const::Language::JAPANESE, "ja", false},
                      DeviceLanguageCase{"ko-KR", Const::Language::KOREAN, "ko", false},
                      DeviceLanguageCase{"zh-Hant-TW", Const::Language::CHINESE_TRADITIONAL,
                                         "zh-TW", false},
                      DeviceLanguageCase{"ar", Const::Language::ARABIC, "en", true},
                      DeviceLanguageCase{"nl", Const::Language::ENGLISH, "en", false}));

TEST(Startup, TitleTextsFollowALanguageChosenLater) {
  GameDriver game;
  game.ToTitle();
  const std::string start = "UICanvas/TitleUI/TitleButtons/StartButton/";
  ASSERT_TRUE(game.Shown(start + "Text"));
  // What the language board does after the player picks Arabic, and then English again.
  game.state().language = Const::Language::ARABIC;
  game.world().SendToAllTagged("TitleLocalize", "SetLocalize");
  // No frame runs between the message and these checks, so the texts must switch while the message
  // is being handled.
  EXPECT_TRUE(game.Shown(start + "TextAR"));
  EXPECT_FALSE(game.Shown(start + "Text"));
  game.state().language = Const::Language::ENGLISH;
  game.world().SendToAllTagged("TitleLocalize", "SetLocalize");
  EXPECT_FALSE(game.Shown(start + "TextAR"));
  EXPECT_TRUE(game.Shown(start + "Text"));
}

TEST(Startup, LoadingDotsCountUpEverySixTenthsOfASecond) {
  GameDriver game;
  const std::string dots = "LoadingCanvas/NowLoading/Dot";
  const auto pattern = [&] {
    std::string p;
    for (const char* n : {"1", "2", "3"}) p += game.Shown(dots + n) ? '1' : '0';
    return p;
  };
  // Starts with the pattern before any frame has run; after that an entry is added only when the
  // pattern changes.
  std::vector<std::string> seen{pattern()};
  std::vector<int> changedAt;
  // Ends at frame 239, because frame 240 replaces the loading scene with the title. A step every
  // 36 frames (0.6 s) falls near 36, 72, 108, 144, 180 and 216, which makes six changes and seven
  // patterns.
  for (int frame = 1; frame < 240; ++frame) {
    game.Frames(1);
    if (pattern() != seen.back()) {
      seen.push_back(pattern());
      changedAt.push_back(frame);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"000", "100", "110", "111", "000", "100", "110"}));
  int previous = 0;
  for (const int frame : changedAt) {
    // Measures the gap since the previous step, not the time since launch, so the allowance of one
    // frame applies to each step anew.
    EXPECT_NEAR(frame - previous, 36, 1) << "a step at frame " << frame;
    previous = frame;
  }
}

TEST(Startup, KeptAliveObjectsOutliveTheLoadingScene) {
  GameDriver game(DriverOptions{.content = ESCAPE_TEST_FIXTURES "/game/shell"});
  game.ToTitle();
  EXPECT_FALSE(game.Exists("Loading"));
  EXPECT_TRUE(game.Shown("KeptAlive"));
  EXPECT_TRUE(game.Exists("KeptAlive/Part"));
}

TEST(Startup, LoadingSceneTitlePictureFollowsTheDevice) {
  // No frame is run here, so the right picture must already be up when the driver hands over the
  // game.
  for (const auto& [device, japanese] : {std::pair{"ja", true}, std::pair{"en", false}}) {
    GameDriver game(DriverOptions{.language = device});
    EXPECT_EQ(game.Shown("LoadingCanvas/Title/TitleJPN"), japanese) << device;
    EXPECT_EQ(game.Shown("LoadingCanvas/Title/TitleENG"), !japanese) << device;
  }
}

// One pair of fade messages and the image they drive. Shade builds the full expected colour, so
// the tests notice a wrong tint as well as a wrong alpha.
struct Fade {
  const char* out;
  const char* in;
  const char* image;
  bool white;
  engine::Color Shade(float alpha) const {
    return white ? engine::Color::White(alpha) : engine::Color::Black(alpha);
  }
};

class StartupFade : public ::testing::TestWithParam<Fade> {};

TEST_P(StartupFade, CoversBlocksAndClearsAgain) {
  const Fade& f = GetParam();
  GameDriver game;
  game.ToTitle();
  engine::Image& image = *game.Object(f.image).GetComponent<engine::Image>();
  EXPECT_EQ(image.m_Color, f.Shade(0.0f));
  EXPECT_FALSE(image.m_RaycastTarget);

  // The argument is the length in seconds: 1.0 takes 60 frames, so the first 30 leave the image
  // half way and the next 30 complete it.
  game.SendToTag("ApplicationController", f.out, 1.0f);
  EXPECT_TRUE(image.m_RaycastTarget) << "taps are blocked from the start";
  game.Frames(30);
  EXPECT_GT(image.m_Color.a, 0.0f);
  EXPECT_LT(image.m_Color.a, 1.0f);
  game.Frames(30);
  EXPECT_EQ(image.m_Color, f.Shade(1.0f));
  EXPECT_TRUE(image.m_RaycastTarget);
  // A tap on the title goes nowhere while the screen is covered.
  EXPECT_FALSE(game.Tap("UICanvas/TitleUI/TitleButtons/StartButton").pressed);

  // Half a second is 30 frames. At 29 the image still covers something and still blocks taps; at
  // 30 both must end together, or the title would stay dead under a clear screen.
  game.SendToTag("ApplicationController", f.in, 0.5f);
  game.Frames(29);
  EXPECT_GT(image.m_Color.a, 0.0f);
  EXPECT_TRUE(image.m_RaycastTarget);
  game.Frames(1);
  EXPECT_EQ(image.m_Color, f.Shade(0.0f));
  EXPECT_FALSE(image.m_RaycastTarget);
  EXPECT_TRUE(game.Tap("UICanvas/TitleUI/TitleButtons/StartButton").pressed);
}

// The last argument names each case after its out message, as in
// CoversBlocksAndClearsAgain/FadeOut. Test names must be unique and may hold only letters, digits
// and underscores, so a new row needs an out message that fits.
INSTANTIATE_TEST_SUITE_P(
    Images, StartupFade,
    ::testing::Values(Fade{"FadeOut", "FadeIn", "FadeCanvas/FadeImage", false},
                      Fade{"FlashOut", "FlashIn", "FadeCanvas/FlashImage", true}),
    [](const ::testing::TestParamInfo<Fade>& info) { return std::string(info.param.out); });

TEST(Startup, DeveloperReadoutsRunOnlyInDevelopmentBuilds) {
  for (const bool development : {false, true}) {
    GameDriver game(DriverOptions{.developmentBuild = development});
    game.ToTitle();
    game.StartNewGame();
    game.Advance(1.0f);
    // Reads the text component directly, because the overlay that holds it is hidden in both kinds
    // of build.
    const auto text = [&](const char* name) {
      return game.Object(std::string("DebugCanvas/Debug/") + name)
          .GetComponent<engine::Text>()
          ->Shown();
    };
    EXPECT_FALSE(game.Shown("DebugCanvas/Debug")) << "the overlay itself needs the debug switch";
    EXPECT_EQ(text("ScreenText"), development ? "100" : "");
    if (development) {
      // Frames are 1/60 s of game time whatever the machine's real speed, hence 60. std::stod
      // throws on text that does not start with a number, so an empty readout fails here too.
      EXPECT_NEAR(std::stod(text("FPSText")), 60.0, 0.5) << text("FPSText");
    } else {
      EXPECT_EQ(text("FPSText"), "");
    }
  }
}

}  // namespace
}  // namespace game
