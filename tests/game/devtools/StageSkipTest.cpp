/*
 * Exercises the developer's stage board and the snapshot buttons of the menu, mostly by tapping
 * through a running game, and ApplyStages also on a bare GameState. Carried, Slots and Events
 * reduce the state's arrays to short lists that can be compared with expected ones. Skip goes from
 * the game through the menu to the board and leaves the title showing, so a test that needs the
 * menu again must first load the game.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "game/core/Const.h"
#include "game/devtools/StageTable.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {
namespace I = Const::Item;
namespace Key = Const::StoreKey;

const std::string kBoard = "UICanvas/Boards/TestSkipBoard";
const std::string kMenu = "UICanvas/Boards/MenuBoard";

// Lists the items in state GET_ITEM, ascending because the loop runs by number. Items that were
// put somewhere or deleted are left out.
std::vector<int> Carried(const GameState& gs) {
  std::vector<int> items;
  for (int i = 0; i < Const::kItemInfoCount; ++i)
    if (gs.itemInfo[static_cast<std::size_t>(i)] == Const::ItemInfo::GET_ITEM) items.push_back(i);
  return items;
}

// Keeps the order of the bar but drops empty slots, so 26, empty, 5 gives {26, 5} and a gap does
// not show.
std::vector<int> Slots(const GameState& gs) {
  std::vector<int> slots;
  for (int v : gs.itemTBL)
    if (v != Const::kEmptySlot) slots.push_back(v);
  return slots;
}

std::vector<int> Events(const GameState& gs) {
  std::vector<int> events;
  for (int e = 0; e < Const::kEventCount; ++e)
    if (gs.eventInfo[static_cast<std::size_t>(e)]) events.push_back(e);
  return events;
}

// A game in progress with the developer switch on.
class StageSkip : public test::InPlay {
 protected:
  StageSkip() : InPlay(test::DriverOptions{.developerSwitch = true}) {}

  // Returns void because the ASSERT macros leave the function with a plain return.
  void OpenBoardFromTheMenu() {
    ASSERT_TRUE(game.Tap("UICanvas/Game/MenuButtonGroup/Menu/MenuButton").pressed);
    game.Frames(1);
    ASSERT_TRUE(game.Shown(kMenu + "/DebugButtons"));
    ASSERT_TRUE(game.Tap(kMenu + "/DebugButtons/SkipButton").pressed);
    game.Frames(1);
    ASSERT_TRUE(game.Shown(kBoard));
    ASSERT_FALSE(game.Exists(kMenu));
  }
  // Needs a game in play, since the way to the board starts at the menu button. A number above
  // kStageCount has no button to tap, so 32 sends OnSkipButton32 straight to the board.
  void Skip(int n) {
    OpenBoardFromTheMenu();
    const std::string handler = "OnSkipButton" + std::to_string(n);
    if (n <= kStageCount)
      ASSERT_TRUE(game.Tap(kBoard + "/SkipButton" + std::to_string(n)).pressed);
    else  // hidden: its handler as the button would call it
      game.world().Send(&game.Object(kBoard), handler);
    game.Frames(1);
  }
};

TEST_F(StageSkip, BoardLabelsItsStagesAndHidesTheRest) {
  OpenBoardFromTheMenu();
  const auto stages = StageSteps();
  ASSERT_EQ(stages.size(), 25u);
  EXPECT_EQ(game.Object(kBoard + "/SkipButton7/Text").GetComponent<engine::Text>()->Shown(),
            "金庫");
  EXPECT_EQ(game.Object(kBoard + "/SkipButton25/Text").GetComponent<engine::Text>()->Shown(),
            "全クリア");
  for (int i = 1; i <= 32; ++i)
    EXPECT_EQ(game.Shown(kBoard + "/SkipButton" + std::to_string(i)), i <= 25) << i;
}

// Both lists name the same items but in different order: stage 22 has LAST_KEY first by number and
// SCOPPU first in the bar.
struct StageCase {
  int stage;
  std::vector<int> carried;  // item numbers, ascending
  std::vector<int> slots;    // the bar's items in slot order
};

class StageSkipCases : public StageSkip, public ::testing::WithParamInterface<StageCase> {};

// After play (an event and a pickup of the game in progress), each button leaves the stage's
// state alone, saved, and shows the title; continuing after a restart plays exactly that.
TEST_P(StageSkipCases, LeavesExactlyTheStagesEventsItemsAndSlots) {
  const StageCase& c = GetParam();
  // Progress that the skip must discard. Event 90 may remain only if one of the applied stages
  // sets it, and hint 4 must be gone.
  SetEvent(90);
  State().hintInfo[4] = true;
  Skip(c.stage);
  EXPECT_TRUE(game.Shown("UICanvas/TitleUI"));
  EXPECT_FALSE(game.Exists(kBoard));

  std::set<int> expected;
  // Stages add up: button 7 expects the events of stages 1 to 7 together. The minimum limits
  // button 32 to the last stage, and the set merges events shared by several stages and sorts
  // them, which is the order Events returns.
  for (int s = 0; s < std::min(c.stage, kStageCount); ++s)
    for (int e : StageSteps()[static_cast<std::size_t>(s)].events) expected.insert(e);
  const std::vector<int> events(expected.begin(), expected.end());
  EXPECT_EQ(Events(State()), events);
  EXPECT_EQ(Carried(State()), c.carried);
  EXPECT_EQ(Slots(State()), c.slots);
  EXPECT_FALSE(State().hintInfo[4]);
  EXPECT_EQ(game.store().GetInt(Key::SaveGameOn), Const::SaveGame::DATA_ARI);

  // From here on the state comes from the store, so the repeated checks cover what the skip saved
  // and not just what it left in memory.
  game.Relaunch();
  game.ToTitle();
  EXPECT_EQ(Events(State()), events);
  EXPECT_EQ(Carried(State()), c.carried);
  EXPECT_EQ(Slots(State()), c.slots);
  game.ContinueGame();
  EXPECT_EQ(State().nowScreenNo, Const::kFirstScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageSkipCases,
    ::testing::Values(
        // The game in progress is discarded: the mission memo goes, the attaché key comes.
        StageCase{1, {I::ATTACHE_CASE_KEY}, {I::ATTACHE_CASE_KEY}},
        StageCase{
            7, {I::JEWEL_1, I::JEWEL_2, I::JEWEL_LOUPE}, {I::JEWEL_1, I::JEWEL_2, I::JEWEL_LOUPE}},
        // The five jewels of the earlier stages are gone again.
        StageCase{22, {I::LAST_KEY, I::SCOPPU}, {I::SCOPPU, I::LAST_KEY}},
        StageCase{25, {I::BIG_DIAMOND}, {I::BIG_DIAMOND}},
        // Buttons past the last stage apply every stage.
        StageCase{32, {I::BIG_DIAMOND}, {I::BIG_DIAMOND}}));

TEST(StageTable, EveryStageOnAFreshGameKeepsOneSlotPerCarriedItem) {
  // Starts at 0, where no stage is applied, so the bar and the items must agree there as well.
  for (int stage = 0; stage <= kStageCount; ++stage) {
    GameState gs;
    gs.itemInfo[I::MISSION_MEMO_CLOSE] = Const::ItemInfo::GET_ITEM;
    gs.itemTBL[0] = I::MISSION_MEMO_CLOSE;
    ApplyStages(gs, stage);
    std::vector<int> slots = Slots(gs);
    // The bar is in slot order while Carried is ascending. Sorting makes them comparable, and an
    // item held in two slots still fails as an extra entry.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, Carried(gs)) << "stage " << stage;
  }
}

TEST_F(StageSkip, SnapshotSaveAndLoadRestoreEverySnapshotKey) {
  SetEvent(12);
  State().hintInfo[6] = true;
  State().answerInfo[8] = true;
  // A copy, so the skip below cannot change what the restored state is compared with.
  const GameState saved = State();
  ASSERT_TRUE(game.Tap("UICanvas/Game/MenuButtonGroup/Menu/MenuButton").pressed);
  game.Frames(1);
  ASSERT_TRUE(game.Tap(kMenu + "/DebugButtons/SaveButton").pressed);
  // The snapshot has keys of its own but uses the encodings of the live keys.
  EXPECT_EQ(game.store().GetString(Key::SaveEventInfo), EncodeFlags(saved.eventInfo));
  EXPECT_EQ(game.store().GetString(Key::SaveNekoDial), EncodeDigits(saved.shikakeNekoDial));
  ASSERT_TRUE(game.Tap(kMenu + "/CloseButton").pressed);
  game.Advance(0.25f);

  Skip(9);
  // If stage 9 happened to give the saved events, finding them after the load would prove nothing.
  ASSERT_NE(Events(State()), Events(saved));
  // Skip ended on the title, and the menu is reached from the game, so the game is loaded and has
  // to settle before the next tap.
  game.SendToTag("UIController", "StartLoadGame");
  ASSERT_TRUE(game.Settle());
  ASSERT_TRUE(game.Tap("UICanvas/Game/MenuButtonGroup/Menu/MenuButton").pressed);
  game.Frames(1);
  ASSERT_TRUE(game.Tap(kMenu + "/DebugButtons/LoadButton").pressed);
  game.Frames(1);
  EXPECT_FALSE(game.Exists(kMenu));
  EXPECT_TRUE(game.Shown("UICanvas/TitleUI"));
  EXPECT_EQ(State().eventInfo, saved.eventInfo);
  EXPECT_EQ(State().itemInfo, saved.itemInfo);
  EXPECT_EQ(State().itemTBL, saved.itemTBL);
  EXPECT_EQ(State().hintInfo, saved.hintInfo);
  EXPECT_EQ(State().answerInfo, saved.answerInfo);
  EXPECT_EQ(State().shikakeNekoDial, saved.shikakeNekoDial);
  // The live keys hold the snapshot too, so the next start finds it.
  EXPECT_EQ(game.store().GetString(Key::EventInfo), EncodeFlags(saved.eventInfo));
  EXPECT_EQ(game.store().GetString(Key::HintInfo), EncodeFlags(saved.hintInfo));
  EXPECT_EQ(game.store().GetString(Key::NekoDial), EncodeDigits(saved.shikakeNekoDial));
}

TEST_F(StageSkip, LoadWithoutASnapshotLeavesAClearedGameWithANewCatDial) {
  SetEvent(12);
  // Cleared so that the count below covers only the dial message that the load causes.
  game.ClearMessages();
  ASSERT_TRUE(game.Tap("UICanvas/Game/MenuButtonGroup/Menu/MenuButton").pressed);
  game.Frames(1);
  ASSERT_TRUE(game.Tap(kMenu + "/DebugButtons/LoadButton").pressed);
  EXPECT_TRUE(Events(State()).empty());
  EXPECT_TRUE(Carried(State()).empty());
  EXPECT_TRUE(Slots(State()).empty());
  EXPECT_EQ(game.CountDelivered("SetKaitoNekoDial"), 1);
  EXPECT_EQ(game.store().GetString(Key::NekoDial), EncodeDigits(State().shikakeNekoDial));
}

TEST_F(StageSkip, ADamagedSnapshotLoadsNothingAndSaysSo) {
  // Each entry spoils one key of a good snapshot: stray text among the flags, too few items, dial
  // digits above 3, an int in place of a string and a string in place of a slot's int.
  const struct {
    const char* key;
    const char* text;  // nullptr: an int of 5
  } damages[] = {
      {"SaveEventInfo", "10x1"}, {"SaveItemInfo", "12"}, {"SaveNekoDial", "123456"},
      {"SaveHintInfo", nullptr}, {"SaveItem3", "7"},
  };
  SetEvent(12);
  const GameState before = State();
  ASSERT_TRUE(game.Tap("UICanvas/Game/MenuButtonGroup/Menu/MenuButton").pressed);
  game.Frames(1);
  ASSERT_TRUE(game.Tap(kMenu + "/DebugButtons/SaveButton").pressed);
  for (const auto& d : damages) {
    SCOPED_TRACE(d.key);
    if (d.text)
      game.store().SetString(d.key, d.text);
    else
      game.store().SetInt(d.key, 5);
    game.ClearLog();
    ASSERT_TRUE(game.Tap(kMenu + "/DebugButtons/LoadButton").pressed);
    game.Frames(1);
    EXPECT_TRUE(game.Exists(kMenu));
    // Compares the whole state, since one bad key must also keep the good ones from being loaded.
    // The menu stays open too, whereas a successful load closes it.
    EXPECT_EQ(State(), before);
    ASSERT_EQ(game.log().size(), 1u);
    // The single log entry must name the key that was spoiled.
    EXPECT_NE(game.log()[0].find(d.key), std::string::npos) << game.log()[0];
    // Mend it for the next case.
    ASSERT_TRUE(game.Tap(kMenu + "/DebugButtons/SaveButton").pressed);
  }
}

}  // namespace
}  // namespace game
