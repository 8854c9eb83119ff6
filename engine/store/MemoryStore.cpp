/*
 * Keeps all values in one ordered map. Reads go through Find and the typed helpers, which check
 * the type held; writes go through Set, which replaces value and type together, so after SetInt on
 * a float key GetFloat gives its default.
 */
#include "engine/store/MemoryStore.h"

#include <utility>

namespace engine {

bool MemoryStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
  return IntOr(Find(key), defaultValue);
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
  return FloatOr(Find(key), defaultValue);
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return StringOr(Find(key), defaultValue);
}

void MemoryStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void MemoryStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  // The map must own its text, as the caller's view may not outlive the call.
  Set(key, std::string(value));
}

void MemoryStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

std::vector<std::string> MemoryStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // The map's order is already the sorted order Keys promises.
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

// The pointer stays good while other keys come and go, but not once its own key is deleted.
const StoredValue* MemoryStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void MemoryStore::Set(std::string_view key, StoredValue value) {
  // Look up first so that overwriting an existing key does not build a new key string.
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

}  // namespace engine
