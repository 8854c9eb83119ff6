/*
 * Passes each call on to an in-memory store. The setters, DeleteKey and Flush first append an
 * entry to the log, so entries stand in call order; reads leave none.
 */
#include "RecordingStore.h"

namespace game::test {

int RecordingStore::GetInt(std::string_view key, int defaultValue) const {
  return values_.GetInt(key, defaultValue);
}

float RecordingStore::GetFloat(std::string_view key, float defaultValue) const {
  return values_.GetFloat(key, defaultValue);
}

std::string RecordingStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return values_.GetString(key, defaultValue);
}

void RecordingStore::SetInt(std::string_view key, int value) {
  // The entry owns a copy of the key, so it outlives the caller's view; the value itself is not
  // logged.
  log_.push_back("set " + std::string(key));
  values_.SetInt(key, value);
}

void RecordingStore::SetFloat(std::string_view key, float value) {
  log_.push_back("set " + std::string(key));
  values_.SetFloat(key, value);
}

void RecordingStore::SetString(std::string_view key, std::string_view value) {
  log_.push_back("set " + std::string(key));
  values_.SetString(key, value);
}

void RecordingStore::DeleteKey(std::string_view key) {
  log_.push_back("delete " + std::string(key));
  values_.DeleteKey(key);
}

void RecordingStore::Flush() {
  log_.push_back("flush");
  values_.Flush();
}

}  // namespace game::test
