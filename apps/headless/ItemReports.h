#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
struct GameState;
}

namespace headless {

// What the item bar shows, for "print items" and the item expectations of scripts.

// The item number of every cell of the bar, in display order; empty without a bar.
std::vector<int> BarCells(engine::World& world);
// The object of the cell at place `index`, or nullptr.
engine::GameObject* BarCell(engine::World& world, int index);

// Six lines: "slots " and the 20 slots; "cells " and the item of each cell in order; "selected N"
// and "zoomed N" (every item in that state, or "none"); "arrows shown|hidden"; "boards " and the
// names of the open zoom boards, or "none".
void WriteItems(engine::World& world, const game::GameState& state, std::ostream& out);

// The items in a state, in item order.
std::vector<int> ItemsInState(const game::GameState& state, int itemState);

// Whether a board of that kind (an object named NAME with a component of the same name) is
// shown; how many objects of that kind exist at all goes to `existing`.
bool BoardShown(engine::World& world, std::string_view name, int& existing);

}  // namespace headless
