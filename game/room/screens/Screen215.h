#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 215, inside the bird cage: the ornament first, then the perch, then the nest once the
// bird has brought the jewel.
class Screen215 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen215>& b);
  void OnKagoButton();
};

}  // namespace game::room
