#pragma once

#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Moves a value of type T from wherever it is when its step begins to a fixed target, reading
// and writing it through accessors so that any field can be animated.
template <typename T, typename SetArg = const T&>
class PropertyTweener final : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(SetArg)>;

  PropertyTweener(Getter get, Setter set, T to, float seconds)
      : Tweener(seconds), get_(std::move(get)), set_(std::move(set)), from_(to), to_(to) {}

 private:
  // Without a getter the value simply sits at the target.
  void CaptureStart() override { from_ = get_ ? get_() : to_; }

  void Apply(float progress) override {
    if (!set_) return;
    // The target is written as given at the end so no float error is left behind.
    set_(progress == 1.0f ? to_ : Interpolate(from_, to_, progress));
  }

  static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
  static glm::vec3 Interpolate(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
  }
  static Color Interpolate(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }

  Getter get_;
  Setter set_;
  T from_;
  T to_;
};

}  // namespace engine
