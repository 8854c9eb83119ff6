#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tweener.h"

namespace engine {

// How a rotation travels to an absolute target.
enum class RotateMode {
  Shortest,   // along the shorter arc between the two orientations
  Beyond360,  // through the Euler angles as given, so (0, 720, 0) turns twice
};

// Turns an orientation, either to Euler angles (degrees) or by Euler angles relative to where it
// was when its step began. Relative turns always travel through the angles, so they may spin
// past 360 degrees.
class RotationTweener final : public Tweener {
 public:
  using Getter = std::function<glm::quat()>;
  using Setter = std::function<void(const glm::quat&)>;
  enum class Target { Absolute, Relative };

  RotationTweener(Getter get, Setter set, glm::vec3 eulerDegrees, float seconds, RotateMode mode,
                  Target target);

 private:
  void CaptureStart() override;
  void Apply(float progress) override;

  Getter get_;
  Setter set_;
  glm::vec3 eulerDegrees_;
  RotateMode mode_;
  Target target_;
  glm::quat startRotation_{1, 0, 0, 0};
  glm::quat endRotation_{1, 0, 0, 0};
  glm::vec3 startEuler_{0.0f};
  glm::vec3 endEuler_{0.0f};
};

}  // namespace engine
