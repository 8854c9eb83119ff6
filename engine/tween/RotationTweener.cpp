/*
 * Animates an orientation between two ends that CaptureStart fixes as both quaternions and Euler
 * angles. Apply then blends one of the two forms, so CaptureStart has to run first.
 */
#include "engine/tween/RotationTweener.h"

#include <utility>

#include "engine/core/Math.h"

namespace engine {

RotationTweener::RotationTweener(Getter get, Setter set, glm::vec3 eulerDegrees, float seconds,
                                 RotateMode mode, Target target)
    : Tweener(seconds),
      get_(std::move(get)),
      set_(std::move(set)),
      eulerDegrees_(eulerDegrees),
      mode_(mode),
      target_(target) {}

void RotationTweener::CaptureStart() {
  const bool relative = target_ == Target::Relative;
  // Without a getter, an absolute turn starts at its target and so stands still, while a relative
  // one starts from no rotation.
  startRotation_ = get_ ? get_() : (relative ? glm::quat(1, 0, 0, 0) : EulerToQuat(eulerDegrees_));
  startEuler_ = QuatToEuler(startRotation_);
  endEuler_ = relative ? startEuler_ + eulerDegrees_ : eulerDegrees_;
  endRotation_ = EulerToQuat(endEuler_);
}

void RotationTweener::Apply(float progress) {
  if (!set_) return;
  if (progress == 0.0f) {
    set_(startRotation_);
  } else if (progress == 1.0f) {
    set_(endRotation_);
  } else if (mode_ == RotateMode::Shortest && target_ == Target::Absolute) {
    // slerp picks the shorter arc (it flips the target's sign when the two face apart).
    set_(glm::slerp(startRotation_, endRotation_, progress));
  } else {
    // Blending angles keeps whole turns: from 30 to 750 degrees, halfway is 390.
    set_(EulerToQuat(startEuler_ + (endEuler_ - startEuler_) * progress));
  }
}

}  // namespace engine
