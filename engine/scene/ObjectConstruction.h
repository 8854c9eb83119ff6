#pragma once

#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class SceneBuilder;
struct TypeInfo;

// The few steps that build a tree of objects outside the scene and then bring it in, for the
// scene builder alone. A tree is built detached: while it is, nothing in it wakes, no tag lookup
// finds it, and its components are made and given their authored values without any lifecycle
// call. Entering the scene is the one step that brings it to life.
class ObjectConstruction {
  friend class SceneBuilder;

  // The object's own active flag, set with no lifecycle call (the object is detached).
  static void SetActiveFlag(GameObject& detached, bool active);
  // A component of the type on a detached object: made and attached, not woken.
  static Component& AddComponent(GameObject& detached, const TypeInfo& type);
  // Links a detached child last under a parent that is detached too.
  static void AppendChild(GameObject& detached, std::shared_ptr<GameObject> child);
  // Brings a built tree into the scene, last under `parent` (as a root when there is none or it
  // is destroyed), and wakes it if it is active there.
  static void Enter(std::shared_ptr<GameObject> tree, GameObject* parent);
  // Brings the roots of a scene in: all are placed first, then each active one wakes, so that
  // an Awake finds every root of its scene.
  static void EnterAsRoots(std::vector<std::shared_ptr<GameObject>> roots);
};

}  // namespace engine
