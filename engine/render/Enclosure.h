#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// Marks an object's box (the unit cube carried by its matrix, as a shape's) as the walls of a
// room: from a camera inside it, nothing lying wholly outside it can be seen, so none of that is
// drawn, unless one of its openings (a window, a doorway: each an object whose box, as a
// shape's, spans the gap in the wall) lies in the camera's view, when everything is drawn. The
// mine and the shop are such rooms among a tunnel, a street and each other, whose hundreds of
// shapes their walls hide but that lie in the camera's view; each would still cost its vertices
// and its hidden pixels. Every gap in the walls must be an opening, or what is seen through it
// would vanish.
class Enclosure : public Component {
 public:
  std::vector<ObjectRef> m_Openings;

  static void Describe(TypeBuilder<Enclosure>& b) { b.Field("m_Openings", &Enclosure::m_Openings); }
};

}  // namespace engine
