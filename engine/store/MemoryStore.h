#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoredValue.h"

namespace engine {

// A store that lives only in memory: for tests, and for builds without a file system to save to.
// Flush has nothing to write; it only counts, so that tests can check when the game flushes.
class MemoryStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  void Flush() override { ++flushCount_; }
  std::vector<std::string> Keys() const override;

  int FlushCount() const { return flushCount_; }

 private:
  const StoredValue* Find(std::string_view key) const;
  void Set(std::string_view key, StoredValue value);

  std::map<std::string, StoredValue, std::less<>> values_;
  int flushCount_ = 0;
};

}  // namespace engine
