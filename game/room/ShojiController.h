#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/room/OpenCloseFixture.h"

namespace game::room {

// A sliding screen of one or two panels, moved to their open local positions together. Once
// panel 1 has arrived it may tell an authored receiver. It closes on the drawer's message,
// "CloseHikidashi".
class ShojiController : public OpenCloseFixture {
 public:
  engine::ObjectRef m_Shoji1Obj;
  engine::ObjectRef m_Shoji2Obj;
  bool m_OnDoubleShoji = false;
  glm::vec3 m_OpenPos1{0.0f};
  glm::vec3 m_OpenPos2{0.0f};
  float m_CloseTime = 0.8f;
  bool m_OnOpenSendMessage = false;
  std::string m_OpenSendMessageTag;
  std::string m_OpenSendMessage;

  static void Describe(engine::TypeBuilder<ShojiController>& b);
  void Awake() override;

 protected:
  void PoseOpen() override;
  void PoseClosed() override;
  void AnimateOpen() override;
  void AnimateClose() override;
  void PlaySound() override;

 private:
  glm::vec3 closedPos1_{0.0f};
  glm::vec3 closedPos2_{0.0f};
};

}  // namespace game::room
