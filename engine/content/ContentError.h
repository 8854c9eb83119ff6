#pragma once

#include <string>

namespace engine {

// One fault found in a content file: where it is (file, object path, field) and what is wrong.
struct ContentError {
  std::string file;
  std::string objectPath;
  std::string field;
  std::string message;

  std::string ToString() const {
    std::string s = file;
    if (!objectPath.empty()) s += ": " + objectPath;
    if (!field.empty()) s += ": " + field;
    return s + ": " + message;
  }
};

}  // namespace engine
