#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/Tweener.h"

namespace engine {

struct PunchGroup;

// Factories for the tweeners game code animates with. Each reads its start value through `get`
// when its step begins (after any delay), not when it is made, so a move queued after another
// starts where the first one ended.

TweenerPtr TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                      float seconds);
TweenerPtr TweenVec3(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                     glm::vec3 to, float seconds);
TweenerPtr TweenColor(std::function<Color()> get, std::function<void(const Color&)> set, Color to,
                      float seconds);
// Turns to Euler angles in degrees (order Z, X, Y as everywhere in the game).
TweenerPtr TweenRotation(std::function<glm::quat()> get, std::function<void(const glm::quat&)> set,
                         glm::vec3 toEulerDegrees, float seconds,
                         RotateMode mode = RotateMode::Shortest);
// Turns by Euler angles relative to the start; (0, 360, 0) spins once around.
TweenerPtr TweenRotationBy(std::function<glm::quat()> get,
                           std::function<void(const glm::quat&)> set, glm::vec3 byEulerDegrees,
                           float seconds);
// Swings towards start + punch and back, `vibrato` swings, ending exactly at the start.
// `elasticity` 0..1 scales the swings to the far side of the start. Punches of one `group`
// overlap without shifting the value (see PunchGroup).
TweenerPtr TweenPunch(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                      glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f,
                      std::shared_ptr<PunchGroup> group = nullptr);

}  // namespace engine
