#include "engine/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

namespace engine {

PunchTweener::PunchTweener(Getter get, Setter set, glm::vec3 punch, float seconds, int vibrato,
                           float elasticity, std::shared_ptr<PunchGroup> group)
    : Tweener(seconds),
      get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)),
      group_(group ? std::move(group) : std::make_shared<PunchGroup>()) {}

// A punch killed mid-swing leaves the value to the punches still running; it writes nothing, as
// its target may already be gone.
PunchTweener::~PunchTweener() {
  Leave();
}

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
  // Begun while others still swing, the value read now is theirs, not the value at rest.
  if (!group_->running.empty()) {
    start_ = group_->rest;
  } else {
    start_ = get_ ? get_() : glm::vec3(0.0f);
  }
}

std::pair<bool, bool> PunchTweener::Leave() {
  auto& running = group_->running;
  const auto it = std::find_if(running.begin(), running.end(),
                               [this](const auto& entry) { return entry.first == this; });
  if (it == running.end()) return {false, false};
  const bool newest = std::next(it) == running.end();
  running.erase(it);
  return {true, newest};
}

void PunchTweener::Apply(float progress) {
  auto& running = group_->running;
  if (progress == 0.0f || progress == 1.0f) {
    // Both ends write the value at rest, so the punch leaves no drift behind; while other
    // punches still run, the value is theirs.
    const auto [wasRunning, wasNewest] = Leave();
    if (!set_) return;
    if (running.empty()) {
      set_(wasRunning ? group_->rest : start_);
    } else if (wasNewest) {
      set_(group_->rest + running.back().second);
    }
    return;
  }
  auto it = std::find_if(running.begin(), running.end(),
                         [this](const auto& entry) { return entry.first == this; });
  if (it == running.end()) {
    if (running.empty()) group_->rest = start_;
    running.emplace_back(this, glm::vec3(0.0f));
    it = std::prev(running.end());
  }
  it->second = punch_ * Swing(progress, vibrato_, elasticity_);
  if (set_ && std::next(it) == running.end()) set_(group_->rest + it->second);
}

}  // namespace engine
