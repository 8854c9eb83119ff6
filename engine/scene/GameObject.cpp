/*
 * Keeps a tree in which parents own their children through shared pointers and children point back
 * with a raw one. Changes to links, active flags and the component list are reported to the World,
 * which gets UpdatesChanged and, when visibility in the hierarchy changes, OnActivated or
 * OnDeactivated. Positions are not cached: world matrices are rebuilt from the local values on
 * each request.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // A tree that was built but never entered the scene still sits in the tag index.
  if (!destroyed_) world_->UnindexTag(*this);
}

void GameObject::SetTag(std::string_view tag) {
  // The index is called once the new tag is in place, so the old one has to be passed along.
  // Setting the same tag again leaves the index alone.
  const Name old = tag_;
  tag_ = tag.empty() ? Name() : Name(tag);
  if (old != tag_) world_->IndexTag(*this, old);
}

bool GameObject::activeInHierarchy() const {
  const GameObject* o = this;
  for (;; o = o->parent_) {
    if (!o->active_ || o->destroyed_) return false;
    if (!o->parent_) break;
  }
  return o->isRoot_;  // a tree still being built is not in the scene yet
}

void GameObject::LinkChild(std::shared_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  world_->UpdatesChanged();
}

void GameObject::SetActive(bool active) {
  if (active == active_ || destroyed_) return;
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  // Both notifications run while the flag reads true: hiding is announced before it is cleared,
  // showing after it is set. Under an inactive parent only the flag changes, since visibility does
  // not.
  if (!active && parentActive) world_->OnDeactivated(*this);
  active_ = active;
  world_->UpdatesChanged();
  if (active && parentActive) world_->OnActivated(*this);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || parent == this || destroyed_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Taken before unlinking, because the answer depends on the chain of parents that is about to
  // change.
  const bool wasActive = activeInHierarchy();
  std::shared_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    // Holds a share of the object before the erase drops the parent's, which may be the last one.
    self = *it;
    siblings.erase(it);
  } else if (isRoot_) {
    self = world_->DetachRoot(this);
  } else {
    self = shared_from_this();
  }
  parent_ = parent;
  world_->UpdatesChanged();
  if (parent)
    parent->children_.push_back(self);
  else
    world_->AttachRoot(self);
  const bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) {
    // Hidden by the move: its components hear of it afterwards, already at the new place.
    world_->OnDeactivated(*this);
  } else if (!wasActive && nowActive) {
    world_->OnActivated(*this);
  }
}

// Consumes one name per pass: "a/b" looks for "a" among the children, then for "b" among those of
// "a". The first living match wins among equal names, with no backtracking, and an empty path
// yields this object.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : current->children_) {
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  // Reached by an object that has no parent and is not among the world's roots.
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  const int from = SiblingIndex();
  if (from < 0) return;
  auto self = list[static_cast<std::size_t>(from)];
  list.erase(list.begin() + from);
  // The index counts positions after the removal: in [A, B, C], moving A to 2 leaves [B, C] and
  // gives [B, C, A]. Larger values clamp to the end, negative ones to 0.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
  world_->UpdatesChanged();
}

glm::vec3 GameObject::localEulerAngles() const {
  return QuatToEuler(localRotation);
}
void GameObject::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation = EulerToQuat(degrees);
}

glm::mat4 GameObject::LocalMatrix() const {
  // A point is scaled first, then rotated, then moved; WorldMatrix puts each parent on the left so
  // that it applies after the child.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

glm::mat4 GameObject::WorldMatrix() const {
  glm::mat4 m = LocalMatrix();
  for (const GameObject* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

glm::vec3 GameObject::WorldPosition() const {
  return glm::vec3(WorldMatrix()[3]);
}

Component& GameObject::AttachComponent(const TypeInfo& type) {
  auto component = type.create();
  // Stays valid when the vector grows, as only the owning pointers move.
  Component& c = *component;
  c.object_ = this;
  c.type_ = &type;
  components_.push_back(std::move(component));
  world_->UpdatesChanged();
  return c;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  Component* c = &AttachComponent(type);
  if (activeInHierarchy()) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have hidden the object or already led to OnEnable, so both are checked afterwards.
    // Each flag is set before its callback, so code running inside it sees the step as taken.
    if (c->IsActiveAndEnabled() && !c->enableNotified_) {
      c->enableNotified_ = true;
      c->OnEnable();
      world_->QueueStart(*c);
    }
  }
  return c;
}

Component* GameObject::FindComponent(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->type().name == typeName) return c.get();
  return nullptr;
}

}  // namespace engine
