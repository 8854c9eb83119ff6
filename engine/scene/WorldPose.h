#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// World-space views of an object's transform, derived through its parents. Scale is taken to
// be uniform along the chain, as the room's objects are.
glm::quat WorldRotation(const GameObject& object);
glm::vec3 WorldEulerAngles(const GameObject& object);
// Sets the local rotation so that the world rotation becomes `rotation`.
void SetWorldRotation(GameObject& object, const glm::quat& rotation);
void SetWorldEulerAngles(GameObject& object, const glm::vec3& degrees);
// Sets the local position so that the world position becomes `position`.
void SetWorldPosition(GameObject& object, const glm::vec3& position);
// Moves the object under `parent` (nullptr: a root) so that it keeps its place in the world.
void SetParentKeepingWorldPose(GameObject& object, GameObject* parent);

}  // namespace engine
