#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tweener.h"

namespace engine {

class PunchTweener;

// The punches of one value that may overlap (a button tapped again while it still bounces).
// They all swing around the value it had before the first of them began, the newest one shows,
// and the last to end puts the value back there: overlapping punches never shift the value.
struct PunchGroup {
  glm::vec3 rest{0.0f};
  // The punches now between their start and end, oldest first, with their current offsets.
  std::vector<std::pair<const PunchTweener*, glm::vec3>> running;
};

// A springy kick: the value swings from its start towards start + punch, back through the start
// to the other side, and so on for `vibrato` swings of shrinking size, ending exactly where it
// began. Swings away from the punch are scaled by `elasticity` (0: they vanish and the value
// never passes below its start; 1: both sides swing equally far). The first swing reaches the
// full punch. Punches given the same group share their start (see PunchGroup); without one a
// punch keeps a group of its own.
class PunchTweener final : public Tweener {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;

  PunchTweener(Getter get, Setter set, glm::vec3 punch, float seconds, int vibrato,
               float elasticity, std::shared_ptr<PunchGroup> group = nullptr);
  ~PunchTweener() override;

  // Offset from the start, as a fraction of the punch, at linear progress 0..1.
  static float Swing(float progress, int vibrato, float elasticity);

 private:
  void CaptureStart() override;
  void Apply(float progress) override;
  // Takes the punch out of the running ones; whether it was running, and the newest.
  std::pair<bool, bool> Leave();

  Getter get_;
  Setter set_;
  glm::vec3 punch_;
  int vibrato_;
  float elasticity_;
  std::shared_ptr<PunchGroup> group_;
  glm::vec3 start_{0.0f};
};

}  // namespace engine
