#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

// A weak handle to a tween a TweenManager holds. Every call is safe once the tween has ended
// and been released (or the manager is gone): it simply does nothing.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  void Kill(bool complete = false);
  bool IsActive() const;
  void Pause();
  void Play();
  void Restart();
  // The tween while the manager still holds it, else null. Do not keep the pointer across
  // updates.
  Tween* Get() const;

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
