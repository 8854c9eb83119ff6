#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine {

// A store that hands every call to another one; a base for stores that add one thing to a
// store (a guard on flushes, a log of writes, a failing disk in a test) and override only that.
class ForwardingStore : public KeyValueStore {
 public:
  explicit ForwardingStore(KeyValueStore& inner) : inner_(inner) {}

  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  int GetInt(std::string_view key, int d = 0) const override { return inner_.GetInt(key, d); }
  float GetFloat(std::string_view key, float d = 0.0f) const override {
    return inner_.GetFloat(key, d);
  }
  std::string GetString(std::string_view key, std::string_view d = {}) const override {
    return inner_.GetString(key, d);
  }
  void SetInt(std::string_view key, int v) override { inner_.SetInt(key, v); }
  void SetFloat(std::string_view key, float v) override { inner_.SetFloat(key, v); }
  void SetString(std::string_view key, std::string_view v) override { inner_.SetString(key, v); }
  void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
  void Flush() override { inner_.Flush(); }
  std::vector<std::string> Keys() const override { return inner_.Keys(); }

 protected:
  KeyValueStore& inner() const { return inner_; }

 private:
  KeyValueStore& inner_;
};

}  // namespace engine
