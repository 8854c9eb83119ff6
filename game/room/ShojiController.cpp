/*
 * Slides one or two panels between the closed positions recorded in Awake and the authored open
 * ones. The message handlers registered here are inherited from OpenCloseFixture, and this class
 * supplies the hooks: the Pose methods jump straight to a position, the Animate methods tween
 * there. Panel 2 takes part only when m_OnDoubleShoji is set.
 */
#include "game/room/ShojiController.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/room/RoomMessages.h"

namespace game::room {

using engine::GameObject;

void ShojiController::Describe(engine::TypeBuilder<ShojiController>& b) {
  DescribeProtocol(b);
  b.Field("m_Shoji1Obj", &ShojiController::m_Shoji1Obj)
      .Field("m_Shoji2Obj", &ShojiController::m_Shoji2Obj)
      .Field("m_OnDoubleShoji", &ShojiController::m_OnDoubleShoji)
      .Field("m_OpenPos1", &ShojiController::m_OpenPos1)
      .Field("m_OpenPos2", &ShojiController::m_OpenPos2)
      .Field("m_CloseTime", &ShojiController::m_CloseTime)
      .Field("m_OnOpenSendMessage", &ShojiController::m_OnOpenSendMessage)
      .Field("m_OpenSendMessageTag", &ShojiController::m_OpenSendMessageTag)
      .Field("m_OpenSendMessage", &ShojiController::m_OpenSendMessage);
  b.Handler(msgs::SetInitProc, &ShojiController::SetInitProc)
      .Handler(msgs::OpenShoji, &ShojiController::Open)
      .Handler(msgs::CloseHikidashi, &ShojiController::Close)
      .Handler(msgs::OpenStateShoji, &ShojiController::OpenState)
      .Handler(msgs::CloseStateShoji, &ShojiController::CloseState)
      .Handler(msgs::RestoreStateShoji, &ShojiController::RestoreState);
}

// The panels must still stand closed when this runs, because wherever they are now becomes the
// position that closing returns to.
void ShojiController::Awake() {
  if (m_Shoji1Obj) closedPos1_ = m_Shoji1Obj->localPosition;
  if (m_Shoji2Obj) closedPos2_ = m_Shoji2Obj->localPosition;
}

void ShojiController::PoseOpen() {
  if (m_Shoji1Obj) m_Shoji1Obj->localPosition = m_OpenPos1;
  if (m_OnDoubleShoji && m_Shoji2Obj) m_Shoji2Obj->localPosition = m_OpenPos2;
}

void ShojiController::PoseClosed() {
  if (m_Shoji1Obj) m_Shoji1Obj->localPosition = closedPos1_;
  if (m_OnDoubleShoji && m_Shoji2Obj) m_Shoji2Obj->localPosition = closedPos2_;
}

void ShojiController::AnimateOpen() {
  // The completion message hangs on panel 1's tween alone, so without that panel nothing is sent,
  // even if panel 2 slides.
  if (m_Shoji1Obj) {
    auto& tween = engine::NewTweenOn(*m_Shoji1Obj.get())
                      .Append(engine::LocalMoveTweener(*m_Shoji1Obj.get(), m_OpenPos1, m_OpenTime));
    // The tween belongs to the panel, which may outlive this component's object.
    if (m_OnOpenSendMessage)
      tween.OnComplete([self = engine::ObjectRef(&gameObject()), tag = m_OpenSendMessageTag,
                        message = m_OpenSendMessage] {
        // The lambda holds its own tag and message and reaches the world through the checked
        // reference, never through this component, which may be gone by then.
        if (GameObject* o = self.get()) o->world().SendToTag(tag, message);
      });
  }
  if (m_OnDoubleShoji && m_Shoji2Obj)
    engine::NewTweenOn(*m_Shoji2Obj.get())
        .Append(engine::LocalMoveTweener(*m_Shoji2Obj.get(), m_OpenPos2, m_OpenTime));
}

// Closing reports to no receiver, and it runs on m_CloseTime where opening uses the inherited
// m_OpenTime.
void ShojiController::AnimateClose() {
  if (m_Shoji1Obj)
    engine::NewTweenOn(*m_Shoji1Obj.get())
        .Append(engine::LocalMoveTweener(*m_Shoji1Obj.get(), closedPos1_, m_CloseTime));
  if (m_OnDoubleShoji && m_Shoji2Obj)
    engine::NewTweenOn(*m_Shoji2Obj.get())
        .Append(engine::LocalMoveTweener(*m_Shoji2Obj.get(), closedPos2_, m_CloseTime));
}

void ShojiController::PlaySound() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenShojiSound);
}

}  // namespace game::room
