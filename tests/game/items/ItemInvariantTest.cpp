/*
 * Drives the item bar with a long run of random steps and checks its promises after each one. Step
 * picks an action by weight, carries it out and returns a description; Check then compares the bar
 * with the game state and the state with the store. No frame is run in between, so a change has to
 * be saved at once. The relaunch step also checks that the saved bar comes back.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "game/core/GameState.h"
#include "game/items/ItemMessages.h"
#include "tests/game/items/ItemBarInvariants.h"
#include "tests/game/items/ItemPlay.h"

namespace game {
namespace {

namespace State = Const::ItemInfo;
using test::ItemPlay;

// Nineteen items, the combining ones among them: never more than the bar holds, so every carried
// item must have its slot.
constexpr int kPool[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 26};

class ItemInvariants : public ItemPlay {
 protected:
  // The range is 0 to n - 1, so n must be above zero. The remainder is taken by hand because the
  // standard distributions may give different numbers on different libraries.
  int Pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  int AnyItem() { return kPool[Pick(static_cast<int>(std::size(kPool)))]; }

  engine::GameObject* OpenBoard() { return game.world().FindWithTag("ZoomItemBoard"); }

  // One random step; returns what it did, for the failure message.
  std::string Step() {
    std::ostringstream did;
    // The limits below are running totals out of 100: below 15 is a pickup (15 in 100), 15 to 26 a
    // removal (12 in 100), and 99 alone a relaunch, about 40 in 4000 steps.
    const int kind = Pick(100);
    if (kind < 15) {
      const int item = AnyItem();
      game.SendToTag("ItemController", Pick(2) ? "GetItem" : "GetAgainItem", item);
      did << "pick up " << item;
    } else if (kind < 27) {
      const char* removals[] = {"PutItem", "PutItem2", "DeleteItem"};
      const char* message = removals[Pick(3)];
      const int item = AnyItem();
      game.SendToTag("ItemController", message, item);
      did << message << " " << item;
    } else if (kind < 57) {
      const auto cells = Bar().Cells();
      if (cells.empty()) return "no cell to tap";
      ItemCell* cell = cells[static_cast<std::size_t>(Pick(static_cast<int>(cells.size())))];
      // One tap in ten is made under the input lock. The lock is lifted right after it, or the
      // taps of later steps would do nothing.
      State().onMoveLock = Pick(10) == 0;
      did << "tap cell of " << cell->m_ItemNo << (State().onMoveLock ? " locked" : "");
      cell->OnItemButton();
      State().onMoveLock = false;
    } else if (kind < 67) {
      engine::GameObject* board = OpenBoard();
      if (!board) return "no board to tap";
      did << "tap the picture of " << board->name();
      game.world().Send(board, "OnItemButton");
    } else if (kind < 77) {
      engine::GameObject* board = OpenBoard();
      if (!board) return "no board to close";
      // The name is read before the message goes out, because closing may take the board away.
      did << "close " << board->name();
      game.world().Send(board, "OnCloseButton");
    } else if (kind < 83) {
      const int before = AnyItem();
      const int after = AnyItem();
      // The two items may be the same, and either may or may not be carried; the promises must
      // hold in those cases too.
      game.SendToTag("ItemController", "ChangeItem", ChangeItemInfo(before, after));
      did << "change " << before << " into " << after;
    } else if (kind < 85) {
      const int bad = Pick(2) ? -1 - Pick(5) : 30 + Pick(70);
      game.SendToTag("ItemController", Pick(2) ? "GetItem" : "DeleteItem", bad);
      did << "bad item " << bad;
    } else if (kind < 95) {
      // Zoom one item of a pair that combines and select the other, as a player would.
      const std::pair<int, int> pairs[] = {{3, 4}, {4, 3}, {10, 21}, {21, 10}};
      const auto [zoom, select] = pairs[Pick(4)];
      game.SendToTag("ItemController", "GetAgainItem", zoom);
      game.SendToTag("ItemController", "GetAgainItem", select);
      // Two taps take the first item from carried to selected to zoomed, and the third tap selects
      // its partner.
      CellOf(zoom).OnItemButton();
      CellOf(zoom).OnItemButton();
      CellOf(select).OnItemButton();
      did << "zoom " << zoom << " and select " << select;
    } else if (kind < 99) {
      const int frames = 1 + Pick(40);
      game.Frames(frames);
      did << frames << " frames";
    } else {
      Relaunch();
      did << "relaunch";
    }
    return did.str();
  }

  void Relaunch() {
    // The expected values are copied before the relaunch. Selected and zoomed items are expected
    // back as plain carried ones, since neither state outlives a relaunch.
    const auto slots = State().itemTBL;
    auto states = State().itemInfo;
    for (int& s : states)
      if (s == State::SELECT_ITEM || s == State::ZOOM_ITEM) s = State::GET_ITEM;
    game.Relaunch();
    game.ToTitle();
    game.ContinueGame();
    ASSERT_EQ(State().itemTBL, slots) << "the slots came back changed";
    ASSERT_EQ(State().itemInfo, states) << "the states came back changed";
    for (ItemCell* cell : Bar().Cells()) ASSERT_FALSE(cell->FrameShown());
  }

  // Everything the bar promises, after every step, and the store keeps up with it.
  void Check(const std::string& step) {
    const GameState& gs = State();
    ASSERT_TRUE(test::ItemBarHolds(gs, Bar())) << step;
    ASSERT_EQ(game.store().GetString(Const::StoreKey::ItemInfo), EncodeDigits(gs.itemInfo)) << step;
    // A slot with no stored value reads as empty, so slots that were not yet written match too.
    for (std::size_t slot = 0; slot < gs.itemTBL.size(); ++slot)
      ASSERT_EQ(game.store().GetInt(Const::StoreKey::Item[slot], Const::kEmptySlot),
                gs.itemTBL[slot])
          << "slot " << slot << " after " << step;
  }

  // The fixed seed makes every run take the same steps, so a failure can be repeated.
  std::mt19937 rng{20261223};
};

TEST_F(ItemInvariants, HoldThroughThousandsOfRandomStepsAndRelaunches) {
  game.ClearLog();
  std::string last = "the start";
  for (int i = 0; i < 4000; ++i) {
    const std::string step = Step();
    // A fatal assertion leaves just the function it is in, so the loop has to ask for it and stop
    // by itself.
    ASSERT_FALSE(HasFatalFailure()) << "during " << step;
    Check("step " + std::to_string(i) + ": " + step + " (before: " + last + ")");
    ASSERT_FALSE(HasFatalFailure());
    last = step;
  }
}

}  // namespace
}  // namespace game
