#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// Marks an object's box (the unit cube carried by its matrix, as a shape's) as the closed walls
// of a room: from a camera inside it, nothing lying wholly outside it can be seen, so none of
// that is drawn. The mine is such a room inside a tunnel and a shop of hundreds of shapes that
// its walls hide but that lie in the camera's view; each would still cost its vertices and its
// hidden pixels. Only for walls without an opening: what is seen through a gap would vanish.
class Enclosure : public Component {
 public:
  static void Describe(TypeBuilder<Enclosure>&) {}
};

}  // namespace engine
