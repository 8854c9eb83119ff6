#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backends {

// The storage refused a read or a write: it is full, switched off by the player, or not there at
// all. Nothing was changed by the call that threw it.
class StorageRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Named text values kept by the browser across reloads and closed tabs (its local storage), or a
// stand-in for it. One Write replaces one value whole, so a store that writes all it holds as one
// value commits it atomically.
class StorageArea {
 public:
  virtual ~StorageArea() = default;

  // The value under `key`, or nullopt when there is none. Throws StorageRefused.
  virtual std::optional<std::string> Read(std::string_view key) const = 0;
  // Throws StorageRefused, leaving the old value in place.
  virtual void Write(std::string_view key, std::string_view value) = 0;
};

}  // namespace backends
