#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/headless/StoreProbe.h"

namespace game {
struct GameState;
}

namespace headless {

// The headless player's view of the game record, taken from the record's own description
// (GameState::VisitFields): what the reports print, what the expectations compare and which
// kind of value the game keeps under each of its store keys. A field added to the description is
// reported and can be expected without a change here.

// The report that shows a field. Every field is in exactly one.
enum class RecordReport {
  State,     // "print state": the tables (events, items, slots, hints, answers)
  Record,    // "print record": the single values and the cat-dial answer
  Gimmicks,  // "print gimmicks": the positions of the gimmick units
};

// One field as the reports show it.
struct RecordValue {
  std::string_view name;   // the field's name, as "expect record" takes it
  std::string_view label;  // the table's short name in "print state", else the name
  RecordReport report = RecordReport::Record;
  bool scalar = false;  // a single number or flag, compared as a number
  // A flag as 0 or 1, a number in decimal (a float with nine significant digits), a flag table as
  // one string of 0 and 1, a digit table as one string of digits ('?' for a value that is not a
  // single digit), any other table as numbers separated by single spaces.
  std::string text;
};

// Every field of the record, in the order of its description.
std::vector<RecordValue> RecordValues(const game::GameState& state);

// The names of the record's flags (its true-or-false fields), in order.
std::vector<std::string_view> RecordFlagNames();
// The flag `name`, or nullopt when the record has no such flag.
std::optional<bool> RecordFlag(const game::GameState& state, std::string_view name);

// The gimmick state array `name` of the record (its positions, element by element), or nullopt
// when the record has no such array.
std::optional<std::span<const int>> GimmickArray(const game::GameState& state,
                                                 std::string_view name);

// The kind of value the game writes under `key`, or nullopt when no field of the record is
// stored there.
std::optional<StoredKind> RecordKeyKind(std::string_view key);

// "int", "float" or "string", for messages.
std::string_view KindName(StoredKind kind);

}  // namespace headless
