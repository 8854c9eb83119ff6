#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 220, the carpet: the first tap turns it back, the next looks under it (221).
class Screen220 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen220>& b);
  void OnJyutanButton();
};

}  // namespace game::room
