#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenerFactory.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;

// Tweeners for the properties of objects. Each reads and writes the object through a plain
// pointer, so the tween that carries it must be bound to the object (BindTo, or the helpers
// below), which the world kills when the object is destroyed.
TweenerPtr LocalMoveTweener(GameObject& object, const glm::vec3& to, float seconds);
TweenerPtr LocalMoveYTweener(GameObject& object, float toY, float seconds);
TweenerPtr LocalRotateTweener(GameObject& object, const glm::vec3& toEuler, float seconds,
                              RotateMode mode = RotateMode::Shortest);
// Punches of one object's scale that overlap bring it back to the scale it had before the first.
TweenerPtr PunchScaleTweener(GameObject& object, const glm::vec3& punch, float seconds, int vibrato,
                             float elasticity);
TweenerPtr ColorTweener(Graphic& graphic, const Color& to, float seconds);
TweenerPtr FieldOfViewTweener(Camera& camera, float to, float seconds);

// A new tween on the object's world, bound to the object.
Tween& NewTweenOn(GameObject& object);

// The properties of an object a tween can drive, for claiming them (TweenSlots).
enum class ObjectProperty : std::uint32_t { LocalPosition, LocalRotation, LocalScale, Color };
// Makes `tween` the one that drives the property of the object, killing the one before.
void ClaimProperty(Tween& tween, GameObject& object, ObjectProperty property);
// A new tween bound to the object that has claimed the property.
Tween& NewTweenOn(GameObject& object, ObjectProperty property);

}  // namespace engine
