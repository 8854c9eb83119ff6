#include "engine/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

PunchTweener::PunchTweener(Getter get, Setter set, glm::vec3 punch, float seconds, int vibrato,
                           float elasticity)
    : Tweener(seconds),
      get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchTweener::Swing(float progress, int vibrato, float elasticity) {
  // Overshooting eases may push progress outside 0..1; a punch has nothing to show there.
  if (!(progress > 0.0f) || progress >= 1.0f) return 0.0f;
  const float swings = static_cast<float>(std::max(1, vibrato));
  const float position = progress * swings;
  const float index = std::floor(position);
  // Clamped so that no rounding in sin near the end of a swing can ever flip its side, which
  // would dip below the start when no back swing is wanted.
  const float arc = std::max(0.0f, std::sin(std::numbers::pi_v<float> * (position - index)));
  const float size = (swings - index) / swings;
  const bool towardsPunch = static_cast<int>(index) % 2 == 0;
  return arc * size * (towardsPunch ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f));
}

void PunchTweener::CaptureStart() {
  start_ = get_ ? get_() : glm::vec3(0.0f);
}

void PunchTweener::Apply(float progress) {
  if (!set_) return;
  // Both ends write the start as read, so the punch leaves no drift behind.
  if (progress == 0.0f || progress == 1.0f) {
    set_(start_);
    return;
  }
  set_(start_ + punch_ * Swing(progress, vibrato_, elasticity_));
}

}  // namespace engine
