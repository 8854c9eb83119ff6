#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 210, the bird cage: into the cage once its door is open (215), else to the closed door
// (212).
class Screen210 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen210>& b);
  void OnTorikagoButton();
};

}  // namespace game::room
