#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/Const.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

namespace Key = Const::StoreKey;

// Everything a relaunch must bring back, and nothing it must not (screens, lock, gimmicks).
struct Progress {
  std::string events, items, hints, answers, slots, dial;
  int soundOn = 0;
  float musicVolume = 0.0f;
  float effectVolume = 0.0f;
  int language = 0;
  int saveGameOn = 0;

  static Progress Of(const GameState& gs) {
    Progress p;
    p.events = EncodeFlags(gs.eventInfo);
    p.items = EncodeDigits(gs.itemInfo);
    p.hints = EncodeFlags(gs.hintInfo);
    p.answers = EncodeFlags(gs.answerInfo);
    for (const int slot : gs.itemTBL) p.slots += std::to_string(slot) + " ";
    p.dial = EncodeDigits(gs.shikakeNekoDial);
    p.soundOn = gs.soundOn;
    p.musicVolume = gs.musicVolume;
    p.effectVolume = gs.effectVolume;
    p.language = gs.language;
    p.saveGameOn = gs.saveGameOn;
    return p;
  }
  friend bool operator==(const Progress&, const Progress&) = default;
};

void PrintTo(const Progress& p, std::ostream* out) {
  *out << "\n  events " << p.events << "\n  items " << p.items << "\n  slots " << p.slots
       << "\n  hints " << p.hints << "\n  answers " << p.answers << "\n  dial " << p.dial
       << "\n  sound " << p.soundOn << " music " << p.musicVolume << " effects " << p.effectVolume
       << " language " << p.language << " saved " << p.saveGameOn;
}

// Steps of a game, each as a player (or the boards still to come) would take it. The test plays
// the first N steps and relaunches right after the last one, before its move has settled.
class Relaunch : public test::InPlay, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {}  // each step list starts on the title itself

  const std::vector<std::function<void()>> steps = {
      [this] { ASSERT_TRUE(game.Tap("UICanvas/TitleUI/TitleButtons/StartButton").pressed); },
      [this] { ASSERT_TRUE(TapArea("ToCounter").pressed); },  // raises event 86
      [this] { ASSERT_TRUE(game.Tap(test::kBackButton).pressed); },
      [this] {
        // A pickup: the pickaxe into the second slot.
        State().itemInfo[Const::Item::PICKEL] = Const::ItemInfo::GET_ITEM;
        State().itemTBL[1] = Const::Item::PICKEL;
        App().SaveItemInfoProc();
        App().SaveItemTBLProc(1);
        ASSERT_TRUE(game.Tap(test::kLeftButton).pressed);
      },
      [this] {
        // The hint and answer boards mark what was watched.
        State().SaveHintInfoProc(game.store(), 28);
        State().SaveAnswerInfoProc(game.store(), 15);
      },
      [this] {
        // The sound and language boards save the settings the player picked.
        State().soundOn = Const::Sound::SOUND_OFF;
        State().musicVolume = 0.25f;
        State().effectVolume = 0.75f;
        State().language = Const::Language::GERMAN;
        game.store().SetInt(Key::SoundOn, Const::Sound::SOUND_OFF);
        game.store().SetFloat(Key::MusicVolume, 0.25f);
        game.store().SetFloat(Key::EffectVolume, 0.75f);
        game.store().SetInt(Key::Language, Const::Language::GERMAN);
        game.store().Flush();
      },
      [this] {
        ASSERT_TRUE(TapArea("ToHatch").pressed);
        game.Advance(2.0f);  // in the cinema's wait, before the tunnel
      },
  };
};

TEST_P(Relaunch, BringsBackEveryProgressAndSettingAndOffersToContinue) {
  game.ToTitle();
  const int last = GetParam();
  for (int i = 0; i <= last; ++i) {
    steps[static_cast<std::size_t>(i)]();
    if (HasFatalFailure()) return;
    if (i < last) {
      ASSERT_TRUE(game.RunUntil([this] { return State().nowScreenNo != 0; }));
      ASSERT_TRUE(game.Settle());
    }
  }
  game.Frames(1);
  const Progress before = Progress::Of(State());
  // The steps did what they say, so that the comparison below has something to compare.
  EXPECT_EQ(before.saveGameOn, Const::SaveGame::DATA_ARI);
  EXPECT_TRUE(State().eventInfo[86]);
  EXPECT_EQ(State().itemTBL[1], last >= 3 ? Const::Item::PICKEL : Const::kEmptySlot);
  EXPECT_EQ(State().hintInfo[28], last >= 4);
  EXPECT_EQ(State().soundOn, last >= 5 ? Const::Sound::SOUND_OFF : Const::Sound::SOUND_ON);
  EXPECT_EQ(State().nowScreenNo == 500, last == 6);

  game.Relaunch();
  game.ToTitle();
  EXPECT_EQ(Progress::Of(State()), before);
  EXPECT_EQ(State().nowScreenNo, 0);
  EXPECT_FALSE(State().onMoveLock);
  EXPECT_TRUE(game.Shown("UICanvas/TitleUI/TitleButtons/LoadButton"));
  EXPECT_FALSE(game.Shown("UICanvas/TitleUI/TitleButtons/StartButton"));

  game.ContinueGame();
  EXPECT_EQ(Progress::Of(State()), before);
}

INSTANTIATE_TEST_SUITE_P(AfterStep, Relaunch, ::testing::Range(1, 7));

TEST(RelaunchBeforePlay, TitleOnlyVisitStillOffersANewGame) {
  test::GameDriver game;
  game.ToTitle();
  game.Relaunch();
  game.ToTitle();
  EXPECT_TRUE(game.Shown("UICanvas/TitleUI/TitleButtons/StartButton"));
  EXPECT_FALSE(game.Shown("UICanvas/TitleUI/TitleButtons/LoadButton"));
}

}  // namespace
}  // namespace game
