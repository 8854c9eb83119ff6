#pragma once

#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 700, the mine. Its black-light picture is shown while the mine glows. The pickaxe can
// break the hidden ore out of the glowing spot (740), and a rock out of either spot of loose
// rock (750) whenever no rock is held or lies on the working stand.
class Screen700 : public ScreenScript {
 public:
  engine::ObjectRef m_BlackLightImageObj;

  static void Describe(engine::TypeBuilder<Screen700>& b);
  void Awake() override;

  void OnHikaruIwaButton();
  void OnRockButton1() { OnRockButton(); }
  void OnRockButton2() { OnRockButton(); }

 private:
  void OnRockButton();
};

}  // namespace game::room
