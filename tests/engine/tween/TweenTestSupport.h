#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenerFactory.h"

namespace engine::tween_test {

// One frame of the simulated 60 Hz clock, exactly as the game loop feeds it.
inline constexpr float kFrame = 1.0f / 60.0f;

// Steps the tween one frame at a time and returns the frame (1-based) on which it finished,
// or -1 if it is still running after maxFrames.
inline int FramesUntilDone(Tween& tween, int maxFrames = 10000) {
  for (int frame = 1; frame <= maxFrames; ++frame) {
    if (!tween.Step(kFrame)) return frame;
  }
  return -1;
}

inline void StepFrames(Tween& tween, int frames) {
  for (int i = 0; i < frames; ++i) tween.Step(kFrame);
}

// Linear float tween on a local variable, the building block of most timing tests.
inline TweenerPtr MoveTo(float& value, float to, float seconds) {
  TweenerPtr tweener =
      TweenFloat([&value] { return value; }, [&value](float v) { value = v; }, to, seconds);
  tweener->SetEase(Ease::Linear);
  return tweener;
}

inline TweenerPtr MoveTo(glm::vec3& value, glm::vec3 to, float seconds) {
  TweenerPtr tweener = TweenVec3([&value] { return value; },
                                 [&value](const glm::vec3& v) { value = v; }, to, seconds);
  tweener->SetEase(Ease::Linear);
  return tweener;
}

}  // namespace engine::tween_test
