#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/Tweener.h"

namespace engine {

// A springy kick: the value swings from its start towards start + punch, back through the start
// to the other side, and so on for `vibrato` swings of shrinking size, ending exactly where it
// began. Swings away from the punch are scaled by `elasticity` (0: they vanish and the value
// never passes below its start; 1: both sides swing equally far). The first swing reaches the
// full punch.
class PunchTweener final : public Tweener {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;

  PunchTweener(Getter get, Setter set, glm::vec3 punch, float seconds, int vibrato,
               float elasticity);

  // Offset from the start, as a fraction of the punch, at linear progress 0..1.
  static float Swing(float progress, int vibrato, float elasticity);

 private:
  void CaptureStart() override;
  void Apply(float progress) override;

  Getter get_;
  Setter set_;
  glm::vec3 punch_;
  int vibrato_;
  float elasticity_;
  glm::vec3 start_{0.0f};
};

}  // namespace engine
