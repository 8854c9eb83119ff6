/*
 * Wraps getters, setters and end values in concrete tweeners, returned as TweenerPtr ready for
 * Tween::Append or Join. The factories call neither `get` nor `set` themselves but move both into
 * the tweener, so whatever the functions capture by reference must stay alive as long as the tween
 * may use it.
 */
#include "engine/tween/TweenerFactory.h"

#include <memory>
#include <utility>

#include "engine/tween/PropertyTweener.h"
#include "engine/tween/PunchTweener.h"

namespace engine {

TweenerPtr TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                      float seconds) {
  return std::make_unique<PropertyTweener<float, float>>(std::move(get), std::move(set), to,
                                                         seconds);
}

TweenerPtr TweenVec3(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                     glm::vec3 to, float seconds) {
  return std::make_unique<PropertyTweener<glm::vec3>>(std::move(get), std::move(set), to, seconds);
}

TweenerPtr TweenColor(std::function<Color()> get, std::function<void(const Color&)> set, Color to,
                      float seconds) {
  return std::make_unique<PropertyTweener<Color>>(std::move(get), std::move(set), to, seconds);
}

TweenerPtr TweenRotation(std::function<glm::quat()> get, std::function<void(const glm::quat&)> set,
                         glm::vec3 toEulerDegrees, float seconds, RotateMode mode) {
  return std::make_unique<RotationTweener>(std::move(get), std::move(set), toEulerDegrees, seconds,
                                           mode, RotationTweener::Target::Absolute);
}

TweenerPtr TweenRotationBy(std::function<glm::quat()> get,
                           std::function<void(const glm::quat&)> set, glm::vec3 byEulerDegrees,
                           float seconds) {
  // The mode is fixed because a full turn ends in the orientation it began with: by the shortest
  // way, (0, 360, 0) would not move at all.
  return std::make_unique<RotationTweener>(std::move(get), std::move(set), byEulerDegrees, seconds,
                                           RotateMode::Beyond360,
                                           RotationTweener::Target::Relative);
}

TweenerPtr TweenPunch(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                      glm::vec3 punch, float seconds, int vibrato, float elasticity,
                      std::shared_ptr<PunchGroup> group) {
  // TweenManager refers to groups only weakly, so the share handed over here matters for keeping
  // the group alive between overlapping punches.
  return std::make_unique<PunchTweener>(std::move(get), std::move(set), punch, seconds, vibrato,
                                        elasticity, std::move(group));
}

}  // namespace engine
