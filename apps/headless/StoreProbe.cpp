/*
 * Finds out what kind of value a key-value store holds under a key, and describes it or checks it
 * against a script's text. KindOf is the base of the other two: they ask it first and then read
 * the key with the getter of that kind, since a getter of another kind would give back a default.
 * The store is only read.
 */
#include "apps/headless/StoreProbe.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/NumberText.h"
#include "engine/store/KeyValueStore.h"

namespace headless {
namespace {

// NaN is unequal to itself, so without the second test a stored NaN would look like two different
// defaults and be taken for a string.
bool SameFloat(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

std::string FloatText(float value) {
  char buffer[32];
  // Nine significant digits identify any float: 0.1f gives "0.100000001".
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

// Accepts the text only if all of it is one int. "12x" leaves characters over, and "" or a number
// too large for int sets an error; each gives nullopt.
std::optional<int> ParseWhole(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

}  // namespace

StoredKind KindOf(const engine::KeyValueStore& store, std::string_view key) {
  if (!store.HasKey(key)) return StoredKind::Missing;
  if (store.GetInt(key, 0) == store.GetInt(key, 1)) return StoredKind::Int;
  if (SameFloat(store.GetFloat(key, 0.0f), store.GetFloat(key, 1.0f))) return StoredKind::Float;
  return StoredKind::String;
}

std::string DescribeStored(const engine::KeyValueStore& store, std::string_view key) {
  switch (KindOf(store, key)) {
    case StoredKind::Missing:
      return {};
    case StoredKind::Int:
      return std::to_string(store.GetInt(key));
    case StoredKind::Float:
      return FloatText(store.GetFloat(key));
    case StoredKind::String:
      return store.GetString(key);
  }
  return {};
}

std::optional<std::string> CheckStored(const engine::KeyValueStore& store, std::string_view key,
                                       const std::optional<std::string>& expected) {
  const std::string name(key);
  const StoredKind kind = KindOf(store, key);
  // No expected text means the key must be absent, so a stored empty string still fails.
  if (!expected) {
    if (kind == StoredKind::Missing) return std::nullopt;
    return name + " is stored (" + DescribeStored(store, key) + "), expected absent";
  }
  switch (kind) {
    case StoredKind::Missing:
      return name + " is not stored";
    case StoredKind::Int: {
      const int actual = store.GetInt(key);
      const auto wanted = ParseWhole(*expected);
      if (!wanted)
        return name + " holds the int " + std::to_string(actual) + ", not " + Quoted(*expected);
      if (*wanted == actual) return std::nullopt;
      return name + " is " + std::to_string(actual) + ", expected " + *expected;
    }
    case StoredKind::Float: {
      const float actual = store.GetFloat(key);
      const auto wanted = engine::ParseDouble(*expected);
      if (!wanted)
        return name + " holds the float " + FloatText(actual) + ", not " + Quoted(*expected);
      // A difference with NaN is NaN and never within the tolerance, so two NaNs need their own
      // test.
      const bool bothNan = std::isnan(actual) && std::isnan(*wanted);
      // The difference is taken in double: 0.1f is about 1.5e-9 away from 0.1 and passes.
      if (bothNan || std::fabs(static_cast<double>(actual) - *wanted) <= kFloatTolerance)
        return std::nullopt;
      return name + " is " + FloatText(actual) + ", expected " + *expected;
    }
    case StoredKind::String: {
      const std::string actual = store.GetString(key);
      if (actual == *expected) return std::nullopt;
      return name + " is " + Quoted(actual) + ", expected " + Quoted(*expected);
    }
  }
  return std::nullopt;
}

}  // namespace headless
