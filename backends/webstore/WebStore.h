#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/webstore/StorageArea.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoredValue.h"

namespace backends {

// The save in the browser: every key and value of the store, written as one JSON text under one
// name of the browser's storage, so that a flush replaces the whole save at once and a closed tab
// never leaves half of one behind.
//
// The text is an object with one member per key, each holding the columns of the desktop save's
// table kv: {"type": 1, "ival": 3} for an int, {"type": 2, "fval": 0.5} for a float (a NaN, an
// infinity or -0, which JSON cannot carry, as {"type": 2, "ival": <bit pattern>}), and
// {"type": 3, "sval": "text"} for a string ({"type": 3, "sbytes": "<hex>"} for one that is not
// UTF-8, which JSON cannot carry). The text is plain ASCII: other characters are written as JSON
// escapes.
//
// Writes are seen by reads at once and reach the storage on Flush. The destructor does not
// flush: whatever was not flushed is lost, as in a crash.
class WebStore final : public engine::KeyValueStore {
 public:
  struct OpenResult {
    std::unique_ptr<WebStore> store;
    // Empty normally; a message for the player when a damaged save was set aside or values left
    // out.
    std::string notice;
  };

  // Reads the save under `name`. A text that is not a save (not JSON, not an object) is copied
  // to "<name>.damaged" and an empty store takes its place; the notice says so. Members that
  // hold no value this version can read are left out of the store but kept in the save, written
  // back as they were. Throws StorageRefused when the storage cannot be read, or when a damaged
  // save cannot be set aside (it must not be overwritten).
  static OpenResult Open(std::shared_ptr<StorageArea> area, std::string name);

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  // Writes the whole save when anything changed since the last flush that succeeded. When the
  // storage refuses (full, switched off), the save there stays as it was, the changes stay here
  // for the next flush, and std::runtime_error is thrown.
  void Flush() override;
  std::vector<std::string> Keys() const override;

  bool HasUnflushedChanges() const { return changed_; }
  const std::string& name() const { return name_; }

  // The save's text for `values` with `kept` members written back as they are (JSON texts).
  static std::string Encode(const std::map<std::string, engine::StoredValue, std::less<>>& values,
                            const std::map<std::string, std::string, std::less<>>& kept);

 private:
  WebStore(std::shared_ptr<StorageArea> area, std::string name)
      : area_(std::move(area)), name_(std::move(name)) {}

  const engine::StoredValue* Find(std::string_view key) const;
  void Set(std::string_view key, engine::StoredValue value);

  std::shared_ptr<StorageArea> area_;
  std::string name_;
  std::map<std::string, engine::StoredValue, std::less<>> values_;
  // Members of the save this version could not read, by key, as JSON texts.
  std::map<std::string, std::string, std::less<>> unreadable_;
  bool changed_ = false;
};

}  // namespace backends
