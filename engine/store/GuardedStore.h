#pragma once

#include <functional>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace engine {

// The store as the game sees it: every call goes to the real store, but a flush that fails (a
// full disk, a file taken away) does not end the game. The store keeps the changes it could not
// write and the next flush tries them again; the failure is reported once until a flush
// succeeds again.
class GuardedStore : public KeyValueStore {
 public:
  using Report = std::function<void(const std::string&)>;
  GuardedStore(KeyValueStore& inner, Report report) : inner_(inner), report_(std::move(report)) {}

  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  int GetInt(std::string_view key, int d) const override { return inner_.GetInt(key, d); }
  float GetFloat(std::string_view key, float d) const override { return inner_.GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) const override {
    return inner_.GetString(key, d);
  }
  void SetInt(std::string_view key, int v) override { inner_.SetInt(key, v); }
  void SetFloat(std::string_view key, float v) override { inner_.SetFloat(key, v); }
  void SetString(std::string_view key, std::string_view v) override { inner_.SetString(key, v); }
  void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
  void Flush() override;
  std::vector<std::string> Keys() const override { return inner_.Keys(); }

  // Whether the last flush failed, so that progress is not yet on disk.
  bool unsaved() const { return failing_; }

 private:
  KeyValueStore& inner_;
  Report report_;
  bool failing_ = false;
};

}  // namespace engine
