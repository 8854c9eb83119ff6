#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 591, the furnace: a heated jewel lying in it is taken first; otherwise the piece
// selected goes in and is heated on the next screens.
class Screen591 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen591>& b);
  void OnJewelButton();
};

}  // namespace game::room
