#include "game/room/KaitenController.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void KaitenController::Describe(engine::TypeBuilder<KaitenController>& b) {
  b.Field("m_KaitenGridObj", &KaitenController::m_KaitenGridObj)
      .Field("Type", &KaitenController::Type)
      .Field("m_KaitenKakudo", &KaitenController::m_KaitenKakudo)
      .Field("m_Sokudo", &KaitenController::m_Sokudo);
  b.Handler(msgs::InitProc, &KaitenController::InitProc)
      .Handler(msgs::SetInitProc, &KaitenController::SetInitProc);
}

void KaitenController::Awake() {
  posBK_ = gameObject().localPosition;
  rotBK_ = gameObject().localRotation;
}

glm::vec3 KaitenController::Axis() const {
  switch (Type) {
    case 0:
      return {0.0f, 1.0f, 0.0f};
    case 1:
      return {0.0f, -1.0f, 0.0f};
    case 2:
      return {-1.0f, 0.0f, 0.0f};
    case 3:
      return {1.0f, 0.0f, 0.0f};
    case 4:
      return {0.0f, 0.0f, 1.0f};
    default:
      return {0.0f, 0.0f, -1.0f};
  }
}

void KaitenController::Kaiten(std::function<void()> completion) {
  completion_ = std::move(completion);
  SendToTag(tags::AudioMixerController, msgs::PlayButtonTapSound);
  m_Angle = 0.0f;
  m_OnTurn = true;
}

void KaitenController::SetInitProc() {
  m_OnTurn = false;
  gameObject().localPosition = posBK_;
  gameObject().localRotation = rotBK_;
}

void KaitenController::Update() {
  if (!m_OnTurn) return;
  m_ZenkaiAngle = m_Angle;
  m_AngleZoukabun = m_KaitenKakudo * world().deltaTime() * m_Sokudo;
  // Within a rounding of the end the turn has ended, so that 1 / m_Sokudo seconds of frames end
  // it on the frame the numbers say, not one later.
  if (m_Angle + m_AngleZoukabun >= m_KaitenKakudo * (1.0f - 1e-5f)) {
    TurnBy(m_KaitenKakudo - m_ZenkaiAngle);
    m_Angle = m_KaitenKakudo;
    m_OnTurn = false;
    // Taken out first: the completion may start the next turn.
    if (auto done = std::exchange(completion_, nullptr)) done();
    return;
  }
  TurnBy(m_AngleZoukabun);
  m_Angle += m_AngleZoukabun;
}

void KaitenController::TurnBy(float degrees) {
  // About the axis through the pivot, in the frame of the part's parent (the pivot sits beside
  // the part).
  engine::GameObject& part = gameObject();
  const glm::vec3 pivot = m_KaitenGridObj ? m_KaitenGridObj->localPosition : part.localPosition;
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), Axis());
  part.localPosition = pivot + turn * (part.localPosition - pivot);
  part.localRotation = glm::normalize(turn * part.localRotation);
}

}  // namespace game::room
