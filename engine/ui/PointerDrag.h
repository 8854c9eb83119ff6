#pragma once

#include <glm/glm.hpp>

#include "engine/scene/ObjectRef.h"

namespace engine {

class Slider;
class World;

// One finger held down and moved, for the controls that follow a finger rather than take a tap
// (sliders). Down grabs the slider under the finger (the top-most hit graphic or one of its
// ancestors carries it) and sets its value at that point; each Move while held sets the value
// under the finger again, wherever the finger is (a finger that leaves the slider keeps
// dragging it, clamped at its ends); Up lets go. A press on anything else grabs nothing: taps
// go through TapAt.
class PointerDrag {
 public:
  // True when a slider was grabbed.
  bool Down(World& world, const glm::vec2& pixel);
  void Move(World& world, const glm::vec2& pixel);
  void Up(World& world, const glm::vec2& pixel);

  // The slider held now, or nullptr (none, or it was destroyed or hidden meanwhile).
  Slider* held() const;

  // The slider a press at the point would grab, or nullptr.
  static Slider* SliderAt(const World& world, const glm::vec2& pixel);

 private:
  void Follow(World& world, const glm::vec2& pixel);

  ObjectRef held_;
};

}  // namespace engine
