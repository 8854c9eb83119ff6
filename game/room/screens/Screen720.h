#pragma once

#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

// Screen 720, the mine lamp and the spot to dig. Once the lamp key is in, each tap on the lamp
// moves the mine's lighting one step on: lit to dark, dark to glowing (the lamp turns into a
// black light, its picture fading in first), glowing back to lit.
class Screen720 : public ScreenScript {
 public:
  static constexpr engine::Color kBlackLight = engine::Color::FromRGBA8(109, 69, 255, 255);
  static constexpr float kBlackLightFadeSeconds = 2.5f;

  engine::ObjectRef m_BlackLightImageObj;

  static void Describe(engine::TypeBuilder<Screen720>& b);
  void Awake() override;

  void OnTsutiyamaButton();
  void OnLampButton();

  // The black light has been switched on here and the mine has not yet left the dark.
  bool blackLightStarted() const { return blackLightStarted_; }

 private:
  void FadeInBlackLight();

  bool blackLightStarted_ = false;
};

}  // namespace game::room
