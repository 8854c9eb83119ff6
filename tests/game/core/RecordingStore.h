#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace game::test {

// A memory store that also logs every change and flush in order, so that tests can tell "wrote
// nothing" from "wrote the same value again" and check that each write is followed by a flush.
class RecordingStore final : public engine::KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void Flush() override;
  std::vector<std::string> Keys() const override { return values_.Keys(); }

  // Entries read "set Key", "delete Key" or "flush".
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  engine::MemoryStore values_;
  std::vector<std::string> log_;
};

}  // namespace game::test
