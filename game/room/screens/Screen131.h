#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 131, the four pedestals of the bird ornaments: a tap with an ornament selected places
// it on its pedestal; the fourth placement, in any order, unlocks the pedestals and moves on to
// screen 132.
class Screen131 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen131>& b);
  void OnDaizaButton();
  // All four ornaments placed: event 72, and on to screen 132.
  void CheckUnLock();
};

}  // namespace game::room
