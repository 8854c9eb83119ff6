/*
 * Reads the item bar, the game record and the zoom boards, and reports them as values or as text.
 * Bar questions go through the item controller found in the world, while item states come from the
 * game record, so the two can be compared in one report. Boards are found by walking the whole
 * object tree from the roots, hidden objects included, and the callers then decide whether being
 * shown matters. Nothing is cached, so each call reflects the world as it stands.
 */
#include "apps/headless/ItemReports.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"

namespace headless {
namespace {

// Puts a space before each number but the first, so {3, 7} becomes "3 7". The word "none" keeps an
// empty list from leaving a bare label on its line.
std::string NumbersOrNone(const std::vector<int>& values) {
  if (values.empty()) return "none";
  std::string s;
  for (int v : values) s += (s.empty() ? "" : " ") + std::to_string(v);
  return s;
}

// An object counts as a board when its name ends in "Board" and one of its components has a type
// of exactly that name. An empty `name` accepts boards of any kind.
bool IsBoard(const engine::GameObject& o, std::string_view name) {
  if (o.destroyed() || (!name.empty() && o.name() != name)) return false;
  for (const auto& c : o.components())
    if (c->type().name == o.name() && o.name().ends_with("Board")) return true;
  return false;
}

void CollectBoards(const engine::GameObject& o, std::string_view name,
                   std::vector<const engine::GameObject*>& out) {
  if (IsBoard(o, name)) out.push_back(&o);
  // The walk goes on below a match and below inactive objects, so nested and hidden boards are
  // collected as well.
  for (const auto& child : o.children()) CollectBoards(*child, name, out);
}

std::vector<const engine::GameObject*> Boards(engine::World& world, std::string_view name) {
  std::vector<const engine::GameObject*> boards;
  for (const auto& root : world.roots()) CollectBoards(*root, name, boards);
  return boards;
}

}  // namespace

std::vector<int> BarCells(engine::World& world) {
  std::vector<int> items;
  if (game::ItemController* bar = game::ItemController::Find(world))
    for (const game::ItemCell* cell : bar->Cells()) items.push_back(cell->m_ItemNo);
  return items;
}

engine::GameObject* BarCell(engine::World& world, int index) {
  game::ItemController* bar = game::ItemController::Find(world);
  if (!bar || index < 0) return nullptr;
  const auto cells = bar->Cells();
  // Compared as an unsigned size, which is valid only because negative indexes were turned away
  // above. With 3 cells, index 2 is the last one accepted.
  if (static_cast<std::size_t>(index) >= cells.size()) return nullptr;
  return &cells[static_cast<std::size_t>(index)]->gameObject();
}

// An item's number is its position in itemInfo: if entries 4 and 9 hold the state, the result is
// {4, 9}.
std::vector<int> ItemsInState(const game::GameState& state, int itemState) {
  std::vector<int> items;
  for (std::size_t i = 0; i < state.itemInfo.size(); ++i)
    if (state.itemInfo[i] == itemState) items.push_back(static_cast<int>(i));
  return items;
}

bool BoardShown(engine::World& world, std::string_view name, int& existing) {
  const auto boards = Boards(world, name);
  // Set before the search for a shown board, so a caller getting false can tell a hidden board
  // (existing above 0) from one that is not there (existing 0).
  existing = static_cast<int>(boards.size());
  for (const engine::GameObject* b : boards)
    if (b->activeInHierarchy()) return true;
  return false;
}

void WriteItems(engine::World& world, const game::GameState& state, std::ostream& out) {
  std::vector<int> slots(state.itemTBL.begin(), state.itemTBL.end());
  out << "slots " << NumbersOrNone(slots) << '\n';
  out << "cells " << NumbersOrNone(BarCells(world)) << '\n';
  out << "selected " << NumbersOrNone(ItemsInState(state, game::Const::ItemInfo::SELECT_ITEM))
      << '\n';
  out << "zoomed " << NumbersOrNone(ItemsInState(state, game::Const::ItemInfo::ZOOM_ITEM)) << '\n';
  const game::ItemController* bar = game::ItemController::Find(world);
  // Without an item bar the arrows are reported as hidden, so the line is always printed.
  out << "arrows " << (bar && bar->ArrowsShown() ? "shown" : "hidden") << '\n';
  std::string boards;
  // The empty name asks for boards of all kinds. Hidden ones are dropped here, since the
  // collection includes them.
  for (const engine::GameObject* b : Boards(world, {}))
    if (b->activeInHierarchy()) boards += (boards.empty() ? "" : " ") + b->name();
  out << "boards " << (boards.empty() ? "none" : boards) << '\n';
}

}  // namespace headless
