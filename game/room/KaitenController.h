#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// A part that turns by a fixed angle about an axis through a pivot, frame by frame, and ends
// exactly at its angle: the last frame turns by what is left. One turn takes 1 / `m_Sokudo`
// seconds.
class KaitenController : public engine::Component {
 public:
  engine::ObjectRef m_KaitenGridObj;
  int Type = 0;  // axis: 0 up, 1 down, 2 left, 3 right, 4 forward, any other back
  float m_KaitenKakudo = 90.0f;
  float m_Sokudo = 1.0f;
  bool m_OnTurn = false;
  float m_Angle = 0.0f;
  float m_ZenkaiAngle = 0.0f;
  float m_AngleZoukabun = 0.0f;

  static void Describe(engine::TypeBuilder<KaitenController>& b);
  void Awake() override;
  void Update() override;

  // Starts one turn; `completion` runs when it has ended.
  void Kaiten(std::function<void()> completion);
  void InitProc() { m_OnTurn = false; }
  void SetInitProc();

  glm::vec3 Axis() const;

 private:
  void TurnBy(float degrees);
  std::function<void()> completion_;
  glm::vec3 posBK_{0.0f};
  glm::quat rotBK_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game::room
