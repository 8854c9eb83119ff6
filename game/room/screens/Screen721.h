#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 721, the treasure chest in the dug hole: the first tap opens its lid, the second takes
// the fake ore out.
class Screen721 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen721>& b);
  void OnTakarabakoButton();
};

}  // namespace game::room
