#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 323, the big diamond on its stand in the open safe. Taking it sets off the alarm; the
// diamond or the fake can be put back, and the fake taken again, so the choice stays open until
// the escape.
class Screen323 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen323>& b);
  void OnDiaButton();
};

}  // namespace game::room
