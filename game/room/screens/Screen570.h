#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 570, the working stand: a piece lying on the stand is taken first; otherwise an ore,
// the peri ore or a rock selected is put on it and worked on the next screen.
class Screen570 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen570>& b);
  void OnKosekiButton();
};

}  // namespace game::room
