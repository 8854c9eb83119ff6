/*
 * Answers questions about the game record by walking the description it gives of itself. Each
 * lookup hands GameState::VisitFields a generic lambda, which gets a field's description and a
 * pointer to its member: the member's type picks a branch at compile time, the description picks
 * one at run time. The lambdas return nothing and cannot end the visit, so a later match would
 * replace an earlier one.
 */
#include "apps/headless/RecordFields.h"

#include <array>
#include <cstdio>
#include <span>
#include <type_traits>

#include "game/core/GameState.h"

namespace headless {
namespace {

using game::FieldLife;
using game::GameState;
using game::RecordField;
using game::StoredAs;

template <class>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

std::string Flags(std::span<const bool> flags) {
  std::string text;
  text.reserve(flags.size());
  for (bool f : flags) text += f ? '1' : '0';
  return text;
}

// Keeps one character per element, so a position in the text is an index in the table: 0, 3, 12
// becomes "03?".
std::string Digits(std::span<const int> values) {
  std::string text;
  text.reserve(values.size());
  for (int v : values) text += v >= 0 && v <= 9 ? static_cast<char>('0' + v) : '?';
  return text;
}

std::string Numbers(std::span<const int> values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(values[i]);
  }
  return text;
}

// Nine significant digits are enough to tell any two floats apart: 0.1f prints as 0.100000001 and
// reads back as the same float.
std::string Number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

template <class T>
std::string Text(const RecordField& field, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "1" : "0";
  } else if constexpr (std::is_same_v<T, int>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return Number(value);
  } else if constexpr (kIsArray<T> && std::is_same_v<typename T::value_type, bool>) {
    return Flags(value);
  } else {
    static_assert(kIsArray<T> && std::is_same_v<typename T::value_type, int>,
                  "a field of the record has a type the reports cannot show");
    // The ints 1, 0, 2 print as "102" when stored as digits and as "1 0 2" otherwise.
    return field.stored == StoredAs::Digits ? Digits(value) : Numbers(value);
  }
}

RecordReport ReportOf(const RecordField& field) {
  // The table is tested first, so a gimmick field that has one is still reported with the state.
  if (!field.table.empty()) return RecordReport::State;
  if (field.life == FieldLife::Gimmick) return RecordReport::Gimmicks;
  return RecordReport::Record;
}

}  // namespace

std::vector<RecordValue> RecordValues(const GameState& state) {
  std::vector<RecordValue> values;
  GameState::VisitFields([&](const RecordField& field, auto member) {
    const auto& value = state.*member;
    // The decay strips const and the reference from the type; without it kIsArray would be false
    // for tables too and they would pass for scalars.
    values.push_back(RecordValue{field.name, field.table.empty() ? field.name : field.table,
                                 ReportOf(field), !kIsArray<std::decay_t<decltype(value)>>,
                                 Text(field, value)});
  });
  return values;
}

std::vector<std::string_view> RecordFlagNames() {
  std::vector<std::string_view> names;
  GameState::VisitFields([&](const RecordField& field, auto member) {
    // Arrays of bool have another member type and are left out. RecordFlag applies the same test,
    // so a name listed here is found there.
    if constexpr (std::is_same_v<decltype(member), bool GameState::*>) names.push_back(field.name);
  });
  return names;
}

std::optional<bool> RecordFlag(const GameState& state, std::string_view name) {
  std::optional<bool> flag;
  GameState::VisitFields([&](const RecordField& field, auto member) {
    if constexpr (std::is_same_v<decltype(member), bool GameState::*>) {
      if (field.name == name) flag = state.*member;
    }
  });
  return flag;
}

std::optional<StoredKind> RecordKeyKind(std::string_view key) {
  std::optional<StoredKind> kind;
  GameState::VisitFields([&](const RecordField& field, auto) {
    switch (field.stored) {
      case StoredAs::Nothing:
        return;
      case StoredAs::Int:
        if (field.key == key) kind = StoredKind::Int;
        return;
      case StoredAs::Float:
        if (field.key == key) kind = StoredKind::Float;
        return;
      case StoredAs::Flags:
      case StoredAs::Digits:
        if (field.key == key) kind = StoredKind::String;
        return;
      case StoredAs::IntEach:
        // Such a field has a list of keys, each holding an int, so the list is searched instead of
        // `key`.
        for (const std::string_view each : field.keys)
          if (each == key) kind = StoredKind::Int;
        return;
    }
  });
  return kind;
}

std::string_view KindName(StoredKind kind) {
  switch (kind) {
    case StoredKind::Missing:
      return "nothing";
    case StoredKind::Int:
      return "int";
    case StoredKind::Float:
      return "float";
    case StoredKind::String:
      return "string";
  }
  return "nothing";
}

// The span looks into `state` itself: it shows later changes and must not outlive the record.
std::optional<std::span<const int>> GimmickArray(const game::GameState& state,
                                                 std::string_view name) {
  std::optional<std::span<const int>> found;
  game::GameState::VisitFields([&](const game::RecordField& field, auto member) {
    if constexpr (std::is_constructible_v<std::span<const int>, decltype(state.*member)>) {
      if (field.life == game::FieldLife::Gimmick && field.name == name)
        found = std::span<const int>(state.*member);
    }
  });
  return found;
}

}  // namespace headless
