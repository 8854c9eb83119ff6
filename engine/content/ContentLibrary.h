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

namespace engine {

class ComponentRegistry;
class GameObject;
class World;

// The authored content on disk: scenes ("title" is content/scenes/title.json), templates
// ("Screen/Screen100" is content/templates/Screen/Screen100.json), data assets
// ("Data/RoomCameraPos" is content/data/RoomCameraPos.json). Files are parsed once and kept.
class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path TemplateFile(std::string_view name) const;
  std::filesystem::path SceneFile(std::string_view name) const;
  std::filesystem::path DataFile(std::string_view name) const;
  bool HasTemplate(std::string_view name) const;

  // A data asset by name, or nullptr (logged by the caller) when missing or unreadable.
  const Data* GetData(std::string_view name);
  // Any content file by its path below the root, parsed; errors go to `error`.
  const Data* LoadFile(const std::filesystem::path& file, std::string* error = nullptr);

  // Builds a template under `parent` (a root when nullptr) and brings it to life. A missing or
  // broken template is logged once and gives nullptr; the game goes on.
  GameObject* Instantiate(World& world, std::string_view name, GameObject* parent);
  // Builds every object of a scene file as roots of the world.
  bool LoadScene(World& world, std::string_view name);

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
  struct Builder;
  std::filesystem::path root_;
  std::map<std::string, std::optional<Data>, std::less<>> files_;
  std::map<std::string, std::string, std::less<>> fileErrors_;
  std::map<std::string, DataValidator, std::less<>> validators_;
  std::vector<ContentCheck> checks_;
  std::vector<TreeCheck> treeChecks_;
};

}  // namespace engine
