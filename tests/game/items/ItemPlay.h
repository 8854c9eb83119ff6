#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/core/Const.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"
#include "tests/game/flow/GameDriver.h"

namespace game::test {

inline const std::string kItemFixture = ESCAPE_TEST_FIXTURES "/items";
inline const std::string kItemLayer = "UICanvas/PanelWall/ScreenLayers/Screen100/";
inline const std::string kZoomBoard = "UICanvas/ItemBoards/ZoomItemBoard";

// A new game on the item fixture, settled on its screen of item tap areas, with the folded
// mission memo in the first slot.
class ItemPlay : public ::testing::Test {
 protected:
  explicit ItemPlay(int width = 1080, int height = 1920)
      : game(DriverOptions{.content = kItemFixture, .screenWidth = width, .screenHeight = height}) {
  }

  void SetUp() override {
    game.ToTitle();
    game.StartNewGame();
  }

  GameState& State() { return game.state(); }
  ItemController& Bar() { return *ItemController::Find(game.world()); }
  int& ItemState(int item) { return State().itemInfo[static_cast<std::size_t>(item)]; }

  // The items of the cells, in display order.
  std::vector<int> Cells() {
    std::vector<int> items;
    for (const ItemCell* cell : Bar().Cells()) items.push_back(cell->m_ItemNo);
    return items;
  }
  // The filled slots, in order.
  std::vector<int> Slots() {
    std::vector<int> items;
    for (int v : State().itemTBL)
      if (v != Const::kEmptySlot) items.push_back(v);
    return items;
  }
  ItemCell& CellOf(int item) {
    for (ItemCell* cell : Bar().Cells())
      if (cell->m_ItemNo == item) return *cell;
    throw std::runtime_error("no cell shows item " + std::to_string(item));
  }
  // A tap on the cell of the item, as the cell's button delivers it.
  void TapCell(int item) { CellOf(item).OnItemButton(); }
  void Carry(std::initializer_list<int> items) {
    for (int item : items) game.SendToTag("ItemController", "GetAgainItem", item);
  }
  // Log lines that contain `text`.
  int LogLines(const std::string& text) const {
    return static_cast<int>(std::count_if(game.log().begin(), game.log().end(), [&](const auto& l) {
      return l.find(text) != std::string::npos;
    }));
  }

  GameDriver game;
};

}  // namespace game::test
