#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 410, the place of the chair by the desk.
class Screen410 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen410>& b);
  void OnIsuButton();
};

}  // namespace game::room
