/*
 * Gives the scene builder access to the private, silent linking steps of GameObject, then hands
 * the finished tree to its parent or to the World. Activation comes last, once the tree is linked,
 * because activeInHierarchy is false until the chain reaches a root.
 */
#include "engine/scene/ObjectConstruction.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void ObjectConstruction::SetActiveFlag(GameObject& detached, bool active) {
  detached.active_ = active;
}

Component& ObjectConstruction::AddComponent(GameObject& detached, const TypeInfo& type) {
  return detached.AttachComponent(type);
}

void ObjectConstruction::AppendChild(GameObject& detached, std::shared_ptr<GameObject> child) {
  detached.LinkChild(std::move(child));
}

void ObjectConstruction::Enter(std::shared_ptr<GameObject> tree, GameObject* parent) {
  // Taken before the move below, which leaves `tree` empty.
  GameObject& object = *tree;
  World& world = object.world();
  if (parent && !parent->destroyed())
    parent->LinkChild(std::move(tree));
  else
    world.AttachRoot(std::move(tree));
  if (object.activeInHierarchy()) world.OnActivated(object);
}

void ObjectConstruction::EnterAsRoots(std::vector<std::shared_ptr<GameObject>> roots) {
  std::vector<GameObject*> placed;
  placed.reserve(roots.size());
  for (auto& root : roots) {
    // The plain pointers serve the second loop, since moving each root into the world empties its
    // entry in `roots`.
    placed.push_back(root.get());
    root->world().AttachRoot(std::move(root));
  }
  for (GameObject* root : placed)
    if (root->activeInHierarchy()) root->world().OnActivated(*root);
}

}  // namespace engine
