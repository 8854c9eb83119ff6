#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/services/Localization.h"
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
    ASSERT_EQ(dial.size(), 6u) << "seed " << seed;
    for (std::size_t i = 0; i < dial.size(); ++i) {
      EXPECT_TRUE(dial[i] >= '1' && dial[i] <= '3') << "seed " << seed << ": " << dial;
      EXPECT_EQ(game.state().shikakeNekoDial[i], dial[i] - '0') << "seed " << seed;
    }
    dials.push_back(dial);
  }
  // Drawn, not fixed: twelve launches with different seeds do not all agree.
  EXPECT_NE(std::count(dials.begin(), dials.end(), dials.front()), 12);
}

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

TEST(Startup, LoadingSceneTitlePictureFollowsTheDevice) {
  for (const auto& [device, japanese] : {std::pair{"ja", true}, std::pair{"en", false}}) {
    GameDriver game(DriverOptions{.language = device});
    EXPECT_EQ(game.Shown("LoadingCanvas/Title/TitleJPN"), japanese) << device;
    EXPECT_EQ(game.Shown("LoadingCanvas/Title/TitleENG"), !japanese) << device;
  }
}

}  // namespace
}  // namespace game
