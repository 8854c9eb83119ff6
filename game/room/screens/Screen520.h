#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 520, the mine cart: first its wheel, then its bolt.
class Screen520 : public ScreenScript {
 public:
  static void Describe(engine::TypeBuilder<Screen520>& b);
  void OnSharinButton();
};

}  // namespace game::room
