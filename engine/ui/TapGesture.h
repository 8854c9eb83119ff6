#pragma once

#include <glm/glm.hpp>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/Pointer.h"

namespace engine {

class World;

// A finger's tap from a mouse: the button goes down on an element and comes up again. The
// button under the press shows that it is held (its pointer handlers hear the finger go down and
// come up), and the tap is delivered at the release, through the same hit-testing as every tap,
// only when the release lands on the same button as the press (sliding off cancels, as on a
// touch screen).
class TapGesture {
 public:
  void Press(World& world, const glm::vec2& pixel);
  // The tap, when it lands; an empty result otherwise.
  TapResult Release(World& world, const glm::vec2& pixel);

 private:
  TapResult down_;
  ObjectRef pressed_;  // the object of the button under the press, if any
  bool isDown_ = false;
};

}  // namespace engine
