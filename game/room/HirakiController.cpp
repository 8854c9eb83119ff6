/*
 * Turns one or two door leaves between the angles they were authored with and the open angles from
 * the fields. Awake stores the closed angles, which PoseClosed and AnimateClose use as targets, so
 * it must run before either. The handlers registered here are inherited from OpenCloseFixture,
 * while this class supplies the instant poses, the swings and the sound.
 */
#include "game/room/HirakiController.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/scene/GameObject.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void HirakiController::Describe(engine::TypeBuilder<HirakiController>& b) {
  DescribeProtocol(b);
  b.Field("m_Hiraki1Obj", &HirakiController::m_Hiraki1Obj)
      .Field("m_Hiraki2Obj", &HirakiController::m_Hiraki2Obj)
      .Field("m_OnDoubleHiraki", &HirakiController::m_OnDoubleHiraki)
      .Field("m_OpenAngle1", &HirakiController::m_OpenAngle1)
      .Field("m_OpenAngle2", &HirakiController::m_OpenAngle2)
      .Field("m_OnSound", &HirakiController::m_OnSound)
      .Field("m_SoundName", &HirakiController::m_SoundName);
  b.Handler(msgs::SetInitProc, &HirakiController::SetInitProc)
      .Handler(msgs::OpenHiraki, &HirakiController::Open)
      .Handler(msgs::CloseHiraki, &HirakiController::Close)
      .Handler(msgs::OpenStateHiraki, &HirakiController::OpenState)
      .Handler(msgs::CloseStateHiraki, &HirakiController::CloseState)
      .Handler(msgs::RestoreStateHiraki, &HirakiController::RestoreState);
}

void HirakiController::Awake() {
  // Both leaves are recorded whatever m_OnDoubleHiraki says; a leaf that is not set keeps a zero
  // angle, which the later null checks leave unused.
  if (m_Hiraki1Obj) closedAngle1_ = m_Hiraki1Obj->localEulerAngles();
  if (m_Hiraki2Obj) closedAngle2_ = m_Hiraki2Obj->localEulerAngles();
}

void HirakiController::PoseOpen() {
  if (m_Hiraki1Obj) m_Hiraki1Obj->SetLocalEulerAngles(m_OpenAngle1);
  // The second leaf needs the flag as well as a reference: one that is set while m_OnDoubleHiraki
  // is false stays where it is.
  if (m_OnDoubleHiraki && m_Hiraki2Obj) m_Hiraki2Obj->SetLocalEulerAngles(m_OpenAngle2);
}

void HirakiController::PoseClosed() {
  if (m_Hiraki1Obj) m_Hiraki1Obj->SetLocalEulerAngles(closedAngle1_);
  if (m_OnDoubleHiraki && m_Hiraki2Obj) m_Hiraki2Obj->SetLocalEulerAngles(closedAngle2_);
}

void HirakiController::Swing(const glm::vec3& angle1, const glm::vec3& angle2) {
  // Each leaf's tween is bound to its leaf, so a leaf that is destroyed takes its swing along.
  if (m_Hiraki1Obj)
    engine::NewTweenOn(*m_Hiraki1Obj.get())
        .Append(engine::WorldRotateTweener(*m_Hiraki1Obj.get(), angle1, m_OpenTime));
  if (m_OnDoubleHiraki && m_Hiraki2Obj)
    engine::NewTweenOn(*m_Hiraki2Obj.get())
        .Append(engine::WorldRotateTweener(*m_Hiraki2Obj.get(), angle2, m_OpenTime));
}

void HirakiController::AnimateOpen() {
  Swing(m_OpenAngle1, m_OpenAngle2);
}
// Closing takes m_OpenTime too, since Swing uses it in both directions.
void HirakiController::AnimateClose() {
  Swing(closedAngle1_, closedAngle2_);
}

void HirakiController::PlaySound() {
  if (m_OnSound)
    SendToTag(tags::AudioMixerController.name, m_SoundName);
  else
    SendToTag(tags::AudioMixerController, msgs::PlayOpenHirakidoSound);
}

}  // namespace game::room
