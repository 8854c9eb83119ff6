#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the game keeps progress and settings: typed values under string keys. Every key holds
// one type at a time; setting a value of another type replaces it, and reading a key as a type it
// does not hold gives the default, exactly as a missing key does. Writes are visible to reads at
// once; Flush makes them durable, all together.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Commits every write since the last flush, together: after a crash either all of them are
  // there or none is.
  virtual void Flush() = 0;

  // Every key, sorted by bytes; meant for dumps and tests.
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace engine
