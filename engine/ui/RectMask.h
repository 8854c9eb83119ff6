#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// Clips everything below its object to its object's rectangle: outside it, nothing of the
// subtree is hit by a tap (the hit test skips it; see Pointer.cpp). A scrolling row is one.
class RectMask : public Component {
 public:
  static void Describe(TypeBuilder<RectMask>&) {}
};

}  // namespace engine
