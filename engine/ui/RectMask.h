#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Pointer.h"

namespace engine {

// Clips everything below its object to its object's rectangle: a child outside it is neither
// drawn nor hit by a tap. A scrolling row is one.
class RectMask : public Component {
 public:
  static void Describe(TypeBuilder<RectMask>&) {}
};

// The part of the object's rectangle that its masks let through, in canvas units; nullopt when
// it is not on a canvas or nothing of it is left.
std::optional<UiRect> VisibleRectInCanvas(const GameObject& object);
// Whether a point in canvas units lies inside every enabled mask above the object (the object's
// own mask included).
bool InsideMasks(const GameObject& object, const glm::vec2& canvasPoint);

}  // namespace engine
