/*
 * Converts between local transforms and world poses: reading multiplies rotations up the parent
 * chain, and writing undoes the parent's part.
 */
#include "engine/scene/WorldPose.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

glm::quat ParentRotation(const GameObject& object) {
  return object.parent() ? WorldRotation(*object.parent()) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

glm::quat WorldRotation(const GameObject& object) {
  return glm::normalize(ParentRotation(object) * object.localRotation);
}

glm::vec3 WorldEulerAngles(const GameObject& object) {
  return QuatToEuler(WorldRotation(object));
}

void SetWorldRotation(GameObject& object, const glm::quat& rotation) {
  // World is parent times local, so the parent's inverse goes on the left: under a parent turned
  // 90 degrees about an axis, a target of 120 about it stores 30.
  object.localRotation = glm::normalize(glm::inverse(ParentRotation(object)) * rotation);
}

void SetWorldEulerAngles(GameObject& object, const glm::vec3& degrees) {
  SetWorldRotation(object, EulerToQuat(degrees));
}

void SetWorldPosition(GameObject& object, const glm::vec3& position) {
  const glm::mat4 toParent =
      object.parent() ? glm::inverse(object.parent()->WorldMatrix()) : glm::mat4(1.0f);
  object.localPosition = glm::vec3(toParent * glm::vec4(position, 1.0f));
}

void SetParentKeepingWorldPose(GameObject& object, GameObject* parent) {
  // Both values are taken before SetParent, because they derive from the parent chain that it
  // changes.
  const glm::vec3 position = object.WorldPosition();
  const glm::quat rotation = WorldRotation(object);
  object.SetParent(parent);
  SetWorldPosition(object, position);
  SetWorldRotation(object, rotation);
}

}  // namespace engine
