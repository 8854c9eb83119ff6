/*
 * Drives the boards that open over the game and the title: menu, sound, language, how to play and
 * the question before a new game. The tests open a board by a tap or a message, act on it, and
 * then compare the shared state, the store, the messages sent and what is on the screen. Time
 * passes only when a test advances it, so checks made right after a tap prove that the effect is
 * immediate. Message counts run from the last ClearMessages, which is why it comes just before the
 * action under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/core/Const.h"
#include "game/ui/MenuBoard.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

const std::string kBoards = "UICanvas/Boards/";
const std::string kMenu = kBoards + "MenuBoard";
const std::string kSound = kBoards + "SoundBoard";
const std::string kLanguage = kBoards + "LanguageBoard";
const std::string kMusicButton = "UICanvas/Game/MenuButtonGroup/Menu/MusicButton";

// The number is split into its digits: 103 gives 1.0.3 and 100 gives 1.0.0, so zeros are kept. The
// build number may have more than one digit.
TEST(VersionLabel, DotsTheThreeDigitsAndBracketsTheBuild) {
  EXPECT_EQ(VersionLabel(103, 7), "Ver.1.0.3 (7)");
  EXPECT_EQ(VersionLabel(100, 12), "Ver.1.0.0 (12)");
}

class Boards : public test::InPlay {
 protected:
  // The default argument lets TEST_F build the fixture without options.
  explicit Boards(test::DriverOptions options = {}) : InPlay(std::move(options)) {}

  // Taps and lets the tap's punch end (0.2 s).
  void TapAndPunch(const std::string& path) {
    // A failed assert leaves only this helper, not the test that called it, so the caller runs on.
    ASSERT_TRUE(game.Tap(path).pressed) << path;
    game.Advance(0.25f);
  }
  engine::Slider& SliderAt(const std::string& path) {
    return *game.Object(path).GetComponent<engine::Slider>();
  }
  std::string Sprite(const std::string& path) {
    return game.Object(path).GetComponent<engine::Image>()->m_Sprite;
  }
};

TEST_F(Boards, MenuShowsTheVersionAndHidesTheDeveloperButtonsOutsideTheDeveloperMode) {
  // Set before the board opens, so that its text can show them.
  State().versionNo = 103;
  State().buildNo = 7;
  TapAndPunch("UICanvas/Game/MenuButtonGroup/Menu/MenuButton");
  EXPECT_EQ(game.Object(kMenu + "/VersionText").GetComponent<engine::Text>()->Shown(),
            "Ver.1.0.3 (7)");
  EXPECT_FALSE(game.Shown(kMenu + "/DebugButtons"));
  TapAndPunch(kMenu + "/CloseButton");
  EXPECT_FALSE(game.Exists(kMenu));
}

TEST_F(Boards, BackToTitleShowsTheInterstitialFirstOutsideTheDeveloperMode) {
  // The first round ends on the title, so each round goes back into play with StartLoadGame before
  // it opens the menu.
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "developer mode" : "release");
    State().onDebugMode = debug;
    game.SendToTag("UIController", "StartLoadGame");
    ASSERT_TRUE(game.Settle());
    TapAndPunch("UICanvas/Game/MenuButtonGroup/Menu/MenuButton");
    game.ClearMessages();
    // A plain Tap, because the difference shows before any time passes: release has asked for the
    // interstitial and not yet for the title, developer mode has asked for the title at once. Half
    // a second later both have sent DispTitle exactly once.
    ASSERT_TRUE(game.Tap(kMenu + "/GoTitleButton").pressed);
    EXPECT_EQ(game.CountReaching("AdController", "ShowMovieInterstitialAds"), debug ? 0 : 1);
    EXPECT_EQ(game.CountDelivered("DispTitle"), debug ? 1 : 0);
    game.Advance(0.5f);
    EXPECT_EQ(game.CountDelivered("DispTitle"), 1);
    EXPECT_FALSE(game.Exists(kMenu));
    EXPECT_TRUE(game.Shown("UICanvas/TitleUI"));
  }
}

TEST_F(Boards, SlidersChangeTheVolumeAtOnceAndTheBoardStoresItWhenItCloses) {
  TapAndPunch(kMusicButton);
  ASSERT_TRUE(game.Exists(kSound));
  EXPECT_FLOAT_EQ(SliderAt(kSound + "/MusicSlider").value(), 1.0f);
  game.ClearMessages();
  // Flushes made so far, so that the test counts only its own.
  const int flushes = game.store().FlushCount();

  SliderAt(kSound + "/MusicSlider").SetValue(0.5f);
  // Two changes of the same slider send two messages, and the last value, 0.3, is the one that
  // stays and is stored.
  SliderAt(kSound + "/EffectSlider").SetValue(0.25f);
  SliderAt(kSound + "/EffectSlider").SetValue(0.3f);
  EXPECT_EQ(game.CountReaching("Audio/AudioMixerController", "SetMusicVolume"), 1);
  EXPECT_EQ(game.CountReaching("Audio/AudioMixerController", "SetEffectVolume"), 2);
  EXPECT_FLOAT_EQ(State().musicVolume, 0.5f);
  EXPECT_FLOAT_EQ(State().effectVolume, 0.3f);
  // Nothing is stored while the board is open.
  EXPECT_FALSE(game.store().HasKey(Const::StoreKey::MusicVolume));
  EXPECT_EQ(game.store().FlushCount(), flushes);

  TapAndPunch(kSound + "/CloseButton");
  EXPECT_FALSE(game.Exists(kSound));
  EXPECT_FLOAT_EQ(game.store().GetFloat(Const::StoreKey::MusicVolume), 0.5f);
  EXPECT_FLOAT_EQ(game.store().GetFloat(Const::StoreKey::EffectVolume), 0.3f);
  // Both volumes are written with a single flush.
  EXPECT_EQ(game.store().FlushCount(), flushes + 1);
}

TEST_F(Boards, SoundSwitchMutesStoresAtOnceAndTurnsTheMenuBarPicture) {
  TapAndPunch(kMusicButton);
  EXPECT_TRUE(game.Shown(kMusicButton + "/OnImage"));
  game.ClearMessages();
  ASSERT_TRUE(game.Tap(kSound + "/SoundSwitch").pressed);
  EXPECT_EQ(State().soundOn, Const::Sound::SOUND_OFF);
  // The fallback of -1 tells a missing key from a stored SOUND_OFF.
  EXPECT_EQ(game.store().GetInt(Const::StoreKey::SoundOn, -1), Const::Sound::SOUND_OFF);
  EXPECT_EQ(game.CountReaching("Audio/AudioMixerController", "MuteSoundVolume"), 1);
  EXPECT_TRUE(game.Shown(kSound + "/SoundSwitch/Off"));
  EXPECT_FALSE(game.Shown(kMusicButton + "/OnImage"));
  EXPECT_TRUE(game.Shown(kMusicButton + "/OffImage"));

  // Follows the first tap with no time in between, so the switch must not ignore taps during its
  // punch as the page arrows do.
  ASSERT_TRUE(game.Tap(kSound + "/SoundSwitch").pressed);
  EXPECT_EQ(State().soundOn, Const::Sound::SOUND_ON);
  EXPECT_EQ(game.CountReaching("Audio/AudioMixerController", "UnmuteSoundVolume"), 1);
  EXPECT_TRUE(game.Shown(kMusicButton + "/OnImage"));
}

TEST_F(Boards, LanguageChangesEveryShownTextAtOnceAndIsStored) {
  const std::string titleText = "UICanvas/TitleUI/TitleButtons/StartButton/Text";
  game.SendToTag("UIController", "DispLanguageBoard");
  game.Frames(1);
  // The fixture starts in English, so the Japanese tap below is a real change.
  EXPECT_EQ(Sprite(kLanguage + "/EnglishButton"), "language_checked");

  ASSERT_TRUE(game.Tap(kLanguage + "/JapaneseButton").pressed);
  EXPECT_EQ(State().language, Const::Language::JAPANESE);
  EXPECT_EQ(game.store().GetInt(Const::StoreKey::Language, -1), Const::Language::JAPANESE);
  EXPECT_EQ(game.world().localization()->language(), "ja");
  EXPECT_EQ(game.Object(kLanguage + "/Title").GetComponent<engine::Text>()->Shown(), "言語");
  EXPECT_EQ(game.Object(titleText).GetComponent<engine::Text>()->Shown(), "はじめから");
  EXPECT_EQ(Sprite(kLanguage + "/EnglishButton"), "language_unchecked");
  EXPECT_EQ(Sprite(kLanguage + "/JapaneseButton"), "language_checked");

  // Arabic keeps the text package where it was and shows the pictures instead, at once on the
  // board and the title, and on boards opened afterwards.
  ASSERT_TRUE(game.Tap(kLanguage + "/ArabicButton").pressed);
  EXPECT_EQ(game.world().localization()->language(), "ja");
  EXPECT_FALSE(game.Shown(kLanguage + "/Title"));
  EXPECT_TRUE(game.Shown(kLanguage + "/TitleAR"));
  game.SendToTag("UIController", "DispMenuBoard");
  EXPECT_TRUE(game.Shown(kMenu + "/GoTitleButton/TextAR"));
  EXPECT_FALSE(game.Shown(kMenu + "/GoTitleButton/Text"));
  game.SendToTag("UIController", "DispTitle");
  EXPECT_TRUE(game.Shown("UICanvas/TitleUI/TitleButtons/LoadButton/TextAR"));
  EXPECT_FALSE(game.Shown("UICanvas/TitleUI/TitleButtons/LoadButton/Text"));

  // The next start runs the package in English for Arabic.
  game.Relaunch();
  game.ToTitle();
  // The state still holds Arabic after the relaunch although the text package runs in English, so
  // the two must not be taken for the same value.
  EXPECT_EQ(State().language, Const::Language::ARABIC);
  EXPECT_EQ(game.world().localization()->language(), "en");
}

TEST_F(Boards, PageTurnsGoRoundInACircleAndIgnoreTapsMidTurn) {
  game.SendToTag("UIController", "DispHowToPlayBoard");
  game.Frames(1);
  const std::string board = kBoards + "HowToPlayBoard/";
  // Writes the visible page numbers as digits: 5 means page 5 alone, 15 means pages 1 and 5
  // together, and 0 means none. A turn that leaves two pages showing therefore fails the
  // comparison.
  const auto page = [&] {
    int shown = 0;
    for (int i = 1; i <= 5; ++i)
      if (game.Shown(board + "Page" + std::to_string(i))) shown = shown * 10 + i;
    return shown;
  };
  EXPECT_EQ(page(), 1);
  // Left from page 1 wraps round to page 5. If the right tap that follows counted as well, the
  // board would be back on page 1.
  ASSERT_TRUE(game.Tap(board + "LeftButton").pressed);
  // A second tap while the arrow's punch runs is ignored.
  ASSERT_TRUE(game.Tap(board + "RightButton").pressed);
  game.Advance(0.15f);
  EXPECT_EQ(page(), 5);
  // Five turns from page 5 go through 1, 2, 3 and 4 and end on 5 again; each turn is given 0.15 s
  // so that the next tap is accepted.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(game.Tap(board + "RightButton").pressed);
    game.Advance(0.15f);
  }
  EXPECT_EQ(page(), 5);
  ASSERT_TRUE(game.Tap(board + "RightButton").pressed);
  game.Advance(0.15f);
  EXPECT_EQ(page(), 1);
}

TEST_F(Boards, DemonstrationLoopsAndStartsAgainWhenThePageComesBack) {
  game.SendToTag("UIController", "DispHowToPlayBoard");
  game.Frames(1);
  const std::string page2 = kBoards + "HowToPlayBoard/Page2/";
  engine::GameObject& board = game.Object(kBoards + "HowToPlayBoard");
  engine::GameObject& tap = game.Object(page2 + "TapImage");
  // The pages are switched by hand instead of with the arrows, so the demonstration's clock starts
  // exactly when Page2 becomes active.
  board.FindChild("Page1")->SetActive(false);
  board.FindChild("Page2")->SetActive(true);
  game.Advance(2.5f);  // 1 s wait and the 1.5 s move to the select spot
  EXPECT_NEAR(tap.localPosition.x, -16.0f, 1e-3f);
  EXPECT_NEAR(tap.localPosition.y, -275.0f, 1e-3f);
  EXPECT_TRUE(game.Shown(page2 + "SelectImage"));
  game.Advance(1.5f);
  EXPECT_FALSE(game.Shown(page2 + "Door"));
  EXPECT_TRUE(game.Shown(page2 + "OpenDoor"));
  // The extra sixtieth of a second is one more frame, which carries the loop past the end of the
  // pause.
  game.Advance(2.0f + 1.0f / 60);  // the pause, then the loop starts over
  EXPECT_TRUE(game.Shown(page2 + "Door"));
  EXPECT_FALSE(game.Shown(page2 + "SelectImage"));

  // Left in the middle and shown again: from the start state, with the first wait again.
  game.Advance(1.8f);
  board.FindChild("Page2")->SetActive(false);
  board.FindChild("Page2")->SetActive(true);
  // Compared exactly and before any frame runs, so the reset has to happen while the page is being
  // activated.
  EXPECT_EQ(tap.localPosition, glm::vec3(0, -70, 0));
  EXPECT_FALSE(game.Shown(page2 + "SelectImage"));
  // Still inside the first wait of 1 s. Had the demonstration resumed or skipped the wait, the
  // picture would already be on its way from -70 to -275.
  game.Advance(0.95f);
  EXPECT_NEAR(tap.localPosition.y, -70.0f, 1e-3f);
}

// A saved game on the title: a new game asks first and wipes exactly the progress.
class NewGameConfirmation : public Boards {
 protected:
  // Event 5 and hint 3 stand for the progress, the volume of 0.4 and German for the settings; each
  // differs from what a new game or a first start would show. MoveButton brings up StartButton,
  // and tapping that opens the board.
  void SetUp() override {
    Boards::SetUp();
    SetEvent(5);
    State().hintInfo[3] = true;
    State().musicVolume = 0.4f;
    State().SaveVolumeProc(game.store());
    State().language = Const::Language::GERMAN;
    game.SendToTag("UIController", "DispTitle");
    game.Frames(1);
    ASSERT_TRUE(game.Tap("UICanvas/TitleUI/TitleButtons/MoveButton").pressed);
    game.ClearMessages();
    TapAndPunch("UICanvas/TitleUI/TitleButtons/StartButton");
  }
  const std::string board = kBoards + "NewGameKakuninBoard";
};

TEST_F(NewGameConfirmation, YesWipesTheProgressAndKeepsTheSettings) {
  ASSERT_TRUE(game.Exists(board));
  // Makes sure that the last check of this test is not already true before the answer is given.
  EXPECT_NE(State().nowScreenNo, Const::kFirstScreen);
  TapAndPunch(board + "/CheckButton");
  EXPECT_FALSE(game.Exists(board));
  EXPECT_FALSE(State().eventInfo[5]);
  EXPECT_FALSE(State().hintInfo[3]);
  EXPECT_EQ(State().itemTBL[0], Const::Item::MISSION_MEMO_CLOSE);
  // Right after the wipe the save flag reads DATA_ARI in both the state and the store, so the new
  // game already counts as a saved one.
  EXPECT_EQ(State().saveGameOn, Const::SaveGame::DATA_ARI);
  EXPECT_EQ(game.store().GetInt(Const::StoreKey::SaveGameOn), Const::SaveGame::DATA_ARI);
  EXPECT_EQ(game.CountDelivered("DeleteDataProc"), 1);
  EXPECT_FLOAT_EQ(State().musicVolume, 0.4f);
  EXPECT_EQ(State().language, Const::Language::GERMAN);
  // The first screen is reached only after the transition, while the wipe above is checked without
  // waiting for it.
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(State().nowScreenNo, Const::kFirstScreen);
}

TEST_F(NewGameConfirmation, NoClosesAndChangesNothing) {
  TapAndPunch(board + "/CloseButton");
  EXPECT_FALSE(game.Exists(board));
  EXPECT_TRUE(State().eventInfo[5]);
  // Counted as well as the event, so that a wipe that happened to leave event 5 alone would still
  // be noticed.
  EXPECT_EQ(game.CountDelivered("DeleteDataProc"), 0);
  EXPECT_TRUE(game.Shown("UICanvas/TitleUI"));
}

}  // namespace
}  // namespace game
