#pragma once

#include <string>
#include <string_view>

namespace engine {

class Data;

// One authored file as the scene builder reads it.
struct SourceFile {
  const Data* data = nullptr;  // nullptr when the file is missing or unreadable
  std::string file;            // the file, as faults name it
  std::string problem;         // why it could not be read; empty when there is no such file
};

// Where the scene builder finds what it builds: scenes by name, and templates by name, whether
// instantiated or included by another entry. engine/content reads them from the content folder.
class SceneSource {
 public:
  virtual SourceFile FindTemplate(std::string_view name) = 0;
  virtual SourceFile FindScene(std::string_view name) = 0;

 protected:
  ~SceneSource() = default;
};

}  // namespace engine
