#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class Component;
class Data;
class GameObject;
class SceneSource;
class World;

// Builds trees of objects from authored data (engine::Data, whatever file it was read from):
// objects with their names, tags, flags, transforms and rectangles, included templates with the
// including entry's overrides, components of the registered types with their authored values,
// and references resolved against the file they are written in. A tree is built detached and
// enters the scene whole, so nothing wakes on a half-built tree. Every fault is collected
// instead of stopping at the first, so that the content checker can list them all.
class SceneBuilder {
 public:
  // Builds in `world` (its registry names the components), reading from `source`; faults are
  // added to `faults`.
  SceneBuilder(World& world, SceneSource& source, std::vector<ContentError>& faults);

  // A template's tree, detached, with its own references resolved; nullptr when it cannot be
  // built. `fromFile` and `fromPath` say where it is included from, for the faults.
  std::shared_ptr<GameObject> BuildTemplate(std::string_view name, const std::string& fromFile = {},
                                            const std::string& fromPath = {});
  // The roots of a scene, detached, with references resolved from the roots' names.
  std::vector<std::shared_ptr<GameObject>> BuildScene(std::string_view name);

  // Builds a template under `parent` (a root when nullptr) and brings it to life: Awake and
  // OnEnable at once if it is active there, Start before its first frame. A missing or broken
  // template is logged once and gives nullptr; the game goes on.
  GameObject* Instantiate(std::string_view name, GameObject* parent);
  // Builds every object of a scene as roots of the world and brings them to life; faults are
  // logged once. False when the scene gave no object.
  bool LoadScene(std::string_view name);

 private:
  void Fault(const std::string& file, const std::string& path, const std::string& field,
             const std::string& message);
  void LogFaults(std::size_t from);
  std::shared_ptr<GameObject> BuildObject(const Data& entry, const std::string& file,
                                          const std::string& parentPath,
                                          std::vector<Component*>& created);
  void ApplyComponents(GameObject& object, const Data& list, const std::string& file,
                       const std::string& path, std::vector<Component*>& created);
  void ResolveRefs(const std::vector<GameObject*>& roots, const std::vector<Component*>& created,
                   const std::string& file, bool scene);

  World& world_;
  SceneSource& source_;
  std::vector<ContentError>& faults_;
  std::vector<std::string> including_;  // templates being built, outermost first
};

}  // namespace engine
