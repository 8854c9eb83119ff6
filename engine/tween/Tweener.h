#pragma once

#include <memory>
#include <optional>

#include "engine/tween/Ease.h"

namespace engine {

// Two timeline positions closer than this (in seconds) count as the same moment. Frame times
// summed in float drift by far less than this, yet without it a step could end a frame late.
inline constexpr double kTweenTimeEpsilon = 1e-5;

// One thing a tween does over a stretch of its timeline: animating a property, waiting, or
// calling back. A Tween drives its tweeners through Enter, Seek and Trigger.
class Tweener {
 public:
  explicit Tweener(float seconds);
  virtual ~Tweener() = default;
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  Tweener& SetEase(Ease ease);
  bool HasOwnEase() const { return ease_.has_value(); }
  Ease EffectiveEase() const { return ease_.value_or(kDefaultEase); }
  float Duration() const { return duration_; }
  // Whether the start values have been read; they are kept for every later loop and restart.
  bool HasCapturedStart() const { return captured_; }

  // Its step begins playing forwards: reads the start values the first time, and a zero-length
  // tweener lands on its end value at once.
  void Enter();
  // Applies the state `localSeconds` into the tweener, clamped to 0..Duration().
  void Seek(double localSeconds);
  // The timeline passes the tweener's start, in either direction. Callbacks act here.
  virtual void Trigger() {}

 protected:
  virtual void CaptureStart() = 0;
  // Eased progress: 0 is the start, exactly 1 is the end (only reached when the tweener ends).
  virtual void Apply(float progress) = 0;

 private:
  void EnsureCaptured();

  std::optional<Ease> ease_;
  float duration_;
  bool captured_ = false;
};

using TweenerPtr = std::unique_ptr<Tweener>;

}  // namespace engine
