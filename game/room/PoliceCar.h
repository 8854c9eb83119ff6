#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// The police car outside, shown at the failed ending. While it is shown its red roof lamp swings
// from bright to dark red and back, one swing every 1/1.7 s, starting bright each time.
class PoliceCar : public engine::Component {
 public:
  static constexpr engine::Color CONST_LIGHT_COLOR = engine::Color::FromRGBA8(255, 40, 40, 255);
  static constexpr engine::Color CONST_DARK_COLOR = engine::Color::FromRGBA8(99, 33, 33, 255);
  static constexpr float kSwingsPerSecond = 1.7f;

  bool m_OnLamp = false;
  float m_LampTimer = 0.0f;
  bool m_OnToDarkColor = true;
  engine::Color m_LerpedColor = CONST_LIGHT_COLOR;

  static void Describe(engine::TypeBuilder<PoliceCar>&) {}
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { m_OnLamp = false; }
  void Update() override;

 private:
  engine::ObjectRef m_LampAkaRenderer;
};

}  // namespace game::room
