/*
 * Slides a drawer's own object between its authored local position and an open one, either at once
 * or by a tween. Awake stores the closed position, and both the poses and the tweens work from it,
 * so Awake has to come before any of them. The handlers registered here are inherited from
 * OpenCloseFixture; this class supplies the poses, the tweens and the sound.
 */
#include "game/room/HikidashiController.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/GameObject.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void HikidashiController::Describe(engine::TypeBuilder<HikidashiController>& b) {
  DescribeProtocol(b);
  b.Field("Type", &HikidashiController::Type)
      .Field("m_MovePos", &HikidashiController::m_MovePos)
      .Field("m_CloseTime", &HikidashiController::m_CloseTime)
      .Field("m_OnSound", &HikidashiController::m_OnSound)
      .Field("m_SoundName", &HikidashiController::m_SoundName);
  b.Handler(msgs::SetInitProc, &HikidashiController::SetInitProc)
      .Handler(msgs::OpenHikidashi, &HikidashiController::Open)
      .Handler(msgs::CloseHikidashi, &HikidashiController::Close)
      .Handler(msgs::OpenStateHikidashi, &HikidashiController::OpenState)
      .Handler(msgs::CloseStateHikidashi, &HikidashiController::CloseState)
      .Handler(msgs::RestoreStateHikidashi, &HikidashiController::RestoreState);
}

void HikidashiController::Awake() {
  closedPos_ = gameObject().localPosition;
}

glm::vec3 HikidashiController::openPosition() const {
  glm::vec3 p = closedPos_;
  // m_MovePos replaces the coordinate and is not added to it: closed at (1, 2, 3) with Type 0 and
  // m_MovePos 0.5, the drawer opens to (0.5, 2, 3).
  p[Type == 0 ? 0 : Type == 1 ? 1 : 2] = m_MovePos;
  return p;
}

void HikidashiController::PoseOpen() {
  gameObject().localPosition = openPosition();
}
void HikidashiController::PoseClosed() {
  gameObject().localPosition = closedPos_;
}

void HikidashiController::AnimateOpen() {
  engine::NewTweenOn(gameObject())
      .Append(engine::LocalMoveTweener(gameObject(), openPosition(), m_OpenTime));
}

void HikidashiController::AnimateClose() {
  engine::NewTweenOn(gameObject())
      .Append(engine::LocalMoveTweener(gameObject(), closedPos_, m_CloseTime));
}

void HikidashiController::PlaySound() {
  // With m_OnSound set, the text in m_SoundName is itself the message sent to the mixer.
  if (m_OnSound)
    SendToTag(tags::AudioMixerController.name, m_SoundName);
  else
    SendToTag(tags::AudioMixerController, msgs::PlayOpenHikidashiSound);
}

}  // namespace game::room
