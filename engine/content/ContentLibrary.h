#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/Data.h"
#include "engine/scene/SceneSource.h"

namespace engine {

class ComponentRegistry;
class GameObject;

// The authored content on disk: scenes ("title" is content/scenes/title.json), templates
// ("Screen/Screen100" is content/templates/Screen/Screen100.json), data assets
// ("Data/RoomCameraPos" is content/data/RoomCameraPos.json). Files are parsed once into
// engine::Data and kept. It is where the scene builder (engine/scene) finds scenes and the
// templates they include, and it checks the whole folder.
class ContentLibrary : public SceneSource {
 public:
  // The files parsed so far, by path, with the faults of those that could not be. Launches of
  // the same content in one process (a player's relaunches, a walk replaying from a fresh start)
  // may share them, so that each file is read and parsed once.
  struct ParsedFiles {
    std::map<std::string, std::optional<Data>, std::less<>> files;
    std::map<std::string, std::string, std::less<>> errors;
  };

  explicit ContentLibrary(std::filesystem::path root,
                          std::shared_ptr<ParsedFiles> parsed = nullptr);

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path TemplateFile(std::string_view name) const;
  std::filesystem::path SceneFile(std::string_view name) const;
  std::filesystem::path DataFile(std::string_view name) const;
  bool HasTemplate(std::string_view name) const;

  // A data asset by name, or nullptr (logged by the caller) when missing or unreadable.
  const Data* GetData(std::string_view name);
  // Any content file by its path below the root, parsed; errors go to `error`.
  const Data* LoadFile(const std::filesystem::path& file, std::string* error = nullptr);

  // A template or a scene by name, parsed, with the file as faults name it. A template name
  // that would leave the templates folder is no template.
  SourceFile FindTemplate(std::string_view name) override;
  SourceFile FindScene(std::string_view name) override;

  // Checks of data assets beyond their syntax, registered by the game per asset name.
  using DataValidator = std::function<void(const Data&, std::vector<ContentError>&)>;
  void AddDataValidator(std::string name, DataValidator validator);
  // Checks across files (every link to a screen leads to a template, say), run last by Check.
  using ContentCheck = std::function<void(ContentLibrary&, std::vector<ContentError>&)>;
  void AddContentCheck(ContentCheck check) { checks_.push_back(std::move(check)); }
  // Checks of one built tree, run by Check on every scene root and every template as built,
  // includes resolved and authored values assigned, before anything wakes. `file` is the file
  // the tree comes from, as errors name it.
  using TreeCheck = std::function<void(const std::string& file, const GameObject& root,
                                       std::vector<ContentError>&)>;
  void AddTreeCheck(TreeCheck check) { treeChecks_.push_back(std::move(check)); }
  // The names of every template below a folder of the templates ("Screen"), sorted.
  std::vector<std::string> TemplateNames(std::string_view folder) const;

  // Reads every scene, template and data asset and builds each tree in a scratch world,
  // returning every fault at once.
  std::vector<ContentError> Check(const ComponentRegistry& registry);

 private:
  // A file as faults name it: relative to the folder that holds the content folder.
  std::string Shown(const std::filesystem::path& file) const;

  std::filesystem::path root_;
  std::shared_ptr<ParsedFiles> parsed_;
  std::map<std::string, DataValidator, std::less<>> validators_;
  std::vector<ContentCheck> checks_;
  std::vector<TreeCheck> treeChecks_;
};

}  // namespace engine
