#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/TweenerFactory.h"

namespace engine {

class GameObject;
class MeshRenderer;

// Turns the object to Euler angles given in world space, the shortest way; the local rotation
// is written so that the world rotation follows.
TweenerPtr WorldRotateTweener(GameObject& object, const glm::vec3& toWorldEuler, float seconds);
// Turns the object by `degrees` about one of its own axes (0 x, 1 y, 2 z), from the rotation it
// has when the step begins.
TweenerPtr TurnAboutOwnAxisTweener(GameObject& object, int axis, float degrees, float seconds);
// Tweens the main colour "_Color" of a renderer's material. The renderer is reached through a
// handle to its object on every step, so a renderer that is gone is simply no longer written.
TweenerPtr MaterialColorTweener(MeshRenderer& renderer, const Color& to, float seconds);

}  // namespace engine
