#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 310, the shelf: the first tap opens the shelf door; then to the safe, open (323) or
// closed (321).
class Screen310 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen310>& b);
  void OnTanaButton();
};

}  // namespace game::room
