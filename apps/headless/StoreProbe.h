#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace headless {

enum class StoredKind { Missing, Int, Float, String };

// What a store holds under a key. The store has no query for the type of a key, so it is
// probed: a key holds an int when reading it as an int with two different defaults gives the
// same value both times (a key of another type gives each default back), likewise a float;
// anything else that is stored is a string.
StoredKind KindOf(const engine::KeyValueStore& store, std::string_view key);

// The stored value as text: an int in decimal, a float with enough digits to read it back
// exactly, a string as it is. Empty for a missing key.
std::string DescribeStored(const engine::KeyValueStore& store, std::string_view key);

// Checks the value under `key` against the text of a script: ints must be equal, floats within
// kFloatTolerance, strings exactly; nullopt `expected` means the key must be missing. Returns
// why the check failed, or nullopt when it holds.
std::optional<std::string> CheckStored(const engine::KeyValueStore& store, std::string_view key,
                                       const std::optional<std::string>& expected);

inline constexpr double kFloatTolerance = 1e-6;

}  // namespace headless
