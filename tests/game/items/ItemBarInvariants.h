#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"

namespace game::test {

// What the item bar promises at every moment: at most one item selected and one zoomed, every
// carried item in exactly one slot and no other item in any, the cells showing the filled slots
// in order, and the frame shown exactly on the selected cell (or the zoomed one).
inline testing::AssertionResult ItemBarHolds(const GameState& gs, const ItemController& bar) {
  namespace State = Const::ItemInfo;
  int selected = 0, zoomed = 0;
  for (int s : gs.itemInfo) {
    selected += s == State::SELECT_ITEM;
    zoomed += s == State::ZOOM_ITEM;
  }
  if (selected > 1 || zoomed > 1) {
    return testing::AssertionFailure() << selected << " items selected and " << zoomed << " zoomed";
  }
  std::array<int, Const::kItemInfoCount> slotsOf{};
  std::vector<int> filled;
  for (int v : gs.itemTBL) {
    if (v == Const::kEmptySlot) continue;
    if (v < 0 || v >= Const::kItemCount) return testing::AssertionFailure() << "slot holds " << v;
    ++slotsOf[static_cast<std::size_t>(v)];
    filled.push_back(v);
  }
  for (int item = 0; item < Const::kItemInfoCount; ++item) {
    const int s = gs.itemInfo[static_cast<std::size_t>(item)];
    const bool carried = s == State::GET_ITEM || s == State::SELECT_ITEM || s == State::ZOOM_ITEM;
    if (slotsOf[static_cast<std::size_t>(item)] != (carried ? 1 : 0)) {
      return testing::AssertionFailure() << "item " << item << " in state " << s << " has "
                                         << slotsOf[static_cast<std::size_t>(item)] << " slots";
    }
  }
  std::vector<int> cells;
  for (const ItemCell* cell : bar.Cells()) {
    cells.push_back(cell->m_ItemNo);
    const int s = gs.itemInfo[static_cast<std::size_t>(cell->m_ItemNo)];
    if (cell->FrameShown() && s != State::SELECT_ITEM && s != State::ZOOM_ITEM) {
      return testing::AssertionFailure()
             << "the frame is on item " << cell->m_ItemNo << " in state " << s;
    }
    if (s == State::SELECT_ITEM && !cell->FrameShown()) {
      return testing::AssertionFailure() << "selected item " << cell->m_ItemNo << " has no frame";
    }
  }
  if (cells != filled) return testing::AssertionFailure() << "the cells are not the slots";
  return testing::AssertionSuccess();
}

}  // namespace game::test
