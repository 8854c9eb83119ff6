#pragma once

#include <glm/glm.hpp>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/Pointer.h"

namespace engine {

class World;

// A finger's tap from a mouse: the button goes down on an element and comes up again; the tap
// is delivered at the release, through the same hit-testing as every tap, and only when the
// release lands on the same button as the press (sliding off cancels, as on a touch screen).
class TapGesture {
 public:
  void Press(const World& world, const glm::vec2& pixel);
  // The tap, when it lands; an empty result otherwise.
  TapResult Release(World& world, const glm::vec2& pixel);

 private:
  ObjectRef pressed_;  // the object of the button under the press, if any
  bool down_ = false;
};

}  // namespace engine
