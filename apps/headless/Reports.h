#pragma once

#include <string>
#include <utility>
#include <vector>

#include <ostream>

namespace engine {
class GameObject;
class KeyValueStore;
class World;
}  // namespace engine

namespace game {
struct GameState;
}

namespace headless {

// The reports of "print": fixed formats that walkthroughs and bug reports rely on.

// Seven lines: "screen NOW BEFORE", "lock 0|1", then "events ", "items ", "slots ", "hints " and
// "answers " followed by the tables (flags and item states as one string of digits, slots as
// numbers separated by spaces). An item state that is not a single digit shows as '?'.
void WriteState(const game::GameState& state, std::ostream& out);

// The single values of the game record (settings, screen numbers, flags as 0 or 1, the cat-dial
// answer as its six digits), by field name, in a fixed order.
std::vector<std::pair<std::string, std::string>> RecordValues(const game::GameState& state);
// One line per value: NAME VALUE.
void WriteRecord(const game::GameState& state, std::ostream& out);

// Every key of the store, sorted, one "KEY = VALUE" a line.
void WriteStore(const engine::KeyValueStore& store, std::ostream& out);

// The shown objects below `root` (every shown root when nullptr), one a line, indented by two
// spaces a level: the name, "#tag" when tagged, then the components in brackets. A hidden root
// is printed alone, marked "(hidden)".
void WriteTree(const engine::World& world, const engine::GameObject* root, std::ostream& out);

}  // namespace headless
