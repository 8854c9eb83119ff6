/*
 * Turns a position in seconds into eased progress for Apply, reading the start value once
 * beforehand.
 */
#include "engine/tween/Tweener.h"

namespace engine {

// Negative and NaN durations mean "at once".
Tweener::Tweener(float seconds) : duration_(seconds > 0.0f ? seconds : 0.0f) {}

Tweener& Tweener::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

void Tweener::Enter() {
  EnsureCaptured();
  if (duration_ <= 0.0f) Apply(1.0f);
}

void Tweener::Seek(double localSeconds) {
  EnsureCaptured();
  if (duration_ <= 0.0f || localSeconds + kTweenTimeEpsilon >= duration_) {
    Apply(1.0f);
    return;
  }
  // The early return above rules out division by zero. At 0.5 s of 2 s this is 0.25 before easing.
  const double linear = localSeconds > 0.0 ? localSeconds / duration_ : 0.0;
  Apply(EvaluateEase(EffectiveEase(), static_cast<float>(linear)));
}

void Tweener::EnsureCaptured() {
  if (captured_) return;
  captured_ = true;
  CaptureStart();
}

}  // namespace engine
