#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Component;
class GameObject;

// The instance of each kind of component of which a world keeps one (a single-instance base
// claims it when a component wakes), held by a weak handle: a kind's instance is the first one
// claimed, and it stays the instance, shown or hidden, until its object is destroyed. Each world
// has its own, so nothing of one launch reaches the next.
class SingleInstances {
 public:
  // The instance of `kind`, or nullptr when none is held or the one held was destroyed.
  Component* Find(std::type_index kind) const;
  // Makes `candidate` the instance of `kind` unless a live one is held; gives the instance.
  Component* Claim(std::type_index kind, Component& candidate);

 private:
  struct Held {
    std::weak_ptr<GameObject> object;
    Component* component = nullptr;
  };
  std::unordered_map<std::type_index, Held> held_;
};

}  // namespace engine
