#include "engine/scene/SingleInstances.h"

#include "engine/scene/GameObject.h"

namespace engine {

Component* SingleInstances::Find(std::type_index kind) const {
  auto it = held_.find(kind);
  if (it == held_.end()) return nullptr;
  // A component lives as long as its object; a destroyed object's memory may outlast it until
  // the end of the frame, but it is no longer anyone's instance.
  const Held& held = it->second;
  if (held.object.expired() || held.component->gameObject().destroyed()) return nullptr;
  return held.component;
}

Component* SingleInstances::Claim(std::type_index kind, Component& candidate) {
  if (Component* current = Find(kind)) return current;
  held_[kind] = Held{candidate.gameObject().weak_from_this(), &candidate};
  return &candidate;
}

}  // namespace engine
