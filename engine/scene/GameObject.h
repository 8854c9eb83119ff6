#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Name.h"
#include "engine/scene/Component.h"
#include "engine/scene/Message.h"

namespace engine {

class ObjectConstruction;
class World;
struct TypeInfo;

// Interface rectangle of an object on a canvas: a size in canvas units around the object's
// position, placed by its pivot (0.5, 0.5 is the centre). `stretch` makes it fill its parent.
struct RectShape {
  glm::vec2 size{100.0f, 100.0f};
  glm::vec2 pivot{0.5f, 0.5f};
  bool stretch = false;
};

// An object of the scene: a name, one tag or none, an active flag, a parent, ordered children,
// a transform, an optional interface rectangle, and the components it owns.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Name tag() const { return tag_; }
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == Name::Find(tag) && !tag_.empty(); }
  bool CompareTag(Tag tag) const { return CompareTag(tag.name); }

  // Show and hide. An object is active in the hierarchy when it and all its ancestors are.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // Moves the object under a new parent (nullptr: a root of the scene), last among its siblings.
  void SetParent(GameObject* parent);
  // Finds a descendant by a path of names ("kinko_hiraki/kinko_dial"), active or not.
  GameObject* FindChild(std::string_view path) const;
  // The names from the root down to this object, joined by '/'.
  std::string Path() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Transform: local values are authored; world values are derived through the parents.
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;

  bool hasRect = false;
  RectShape rect;
  void SetSize(const glm::vec2& size) {
    hasRect = true;
    rect.size = size;
  }

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  Component* FindComponent(std::string_view typeName) const;

  // A shared handle to this object (objects are always held by shared pointers).
  std::shared_ptr<GameObject> Self() { return shared_from_this(); }

 private:
  friend class World;
  friend class ObjectConstruction;
  // Links a child with no lifecycle call: for a tree built outside the scene, or by the world,
  // which runs the lifecycle itself.
  void LinkChild(std::shared_ptr<GameObject> child);
  // Makes and attaches a component with no lifecycle call.
  Component& AttachComponent(const TypeInfo& type);

  World* world_;
  std::string name_;
  Name tag_;
  bool active_ = true;
  bool destroyed_ = false;
  bool isRoot_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (!includeInactive && !child->activeSelf()) continue;
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

}  // namespace engine
