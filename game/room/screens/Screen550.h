#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 550, the tunnel desk: the broken chair is taken from it once; afterwards to the desk
// itself (560).
class Screen550 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen550>& b);
  void OnDeskButton();
};

}  // namespace game::room
