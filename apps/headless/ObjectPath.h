#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace headless {

// How a script names an object: a path of names from a scene root ("Canvas/Panel/Left"), found
// whether shown or not, or "//Name" for the one shown object of that name anywhere in the scene.
class ObjectPath {
 public:
  // Reads a path as written in a script; nullopt with the reason when it is malformed.
  static std::optional<ObjectPath> Parse(std::string_view word, std::string& error);

  // True for "//Name": the object is looked for among the shown objects only.
  bool anywhere() const { return anywhere_; }
  // The path from a root, or the bare name for "//Name".
  const std::string& target() const { return target_; }
  // As written in the script.
  std::string ToString() const { return anywhere_ ? "//" + target_ : target_; }

  // Every shown object (active in the hierarchy) with the given name, in scene order.
  static std::vector<engine::GameObject*> ShownNamed(const engine::World& world,
                                                     std::string_view name);

  // The object the path stands for: a plain path names one object whatever its state; "//Name"
  // must match exactly one shown object. nullptr with the reason otherwise.
  engine::GameObject* Resolve(const engine::World& world, std::string& failure) const;

 private:
  ObjectPath(bool anywhere, std::string target) : anywhere_(anywhere), target_(std::move(target)) {}

  bool anywhere_ = false;
  std::string target_;
};

}  // namespace headless
