#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One value in a key-value store. The alternative held is the key's type.
using StoredValue = std::variant<int, float, std::string>;

// Typed reads shared by the stores: a missing value (null) or one of another type gives the
// default.
inline int IntOr(const StoredValue* value, int defaultValue) {
  const int* held = value ? std::get_if<int>(value) : nullptr;
  return held ? *held : defaultValue;
}

inline float FloatOr(const StoredValue* value, float defaultValue) {
  const float* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : defaultValue;
}

inline std::string StringOr(const StoredValue* value, std::string_view defaultValue) {
  const std::string* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : std::string(defaultValue);
}

}  // namespace engine
