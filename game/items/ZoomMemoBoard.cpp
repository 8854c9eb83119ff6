#include "game/items/ZoomMemoBoard.h"

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"

namespace game {

void ZoomMemoBoard::Describe(engine::TypeBuilder<ZoomMemoBoard>& b) {
  using Z = ZoomMemoBoard;
  b.Field("m_OnEvent", &Z::m_OnEvent)
      .Field("m_EventNo", &Z::m_EventNo)
      .Field("m_CloseImageObj", &Z::m_CloseImageObj);
  b.Handler(items::msgs::OnCloseButton, &Z::OnCloseButton);
}

void ZoomMemoBoard::Awake() {
  if (!m_CloseImageObj)
    m_CloseImageObj = engine::ObjectRef(gameObject().FindChild("CloseButton/Image"));
}

void ZoomMemoBoard::Start() {
  SendToTag(items::tags::UIController, items::msgs::UnDispMenuButtonForZoomBoard);
  SendToTag(items::tags::AudioMixerController, items::msgs::PlayOpenMemoSound);
  if (m_OnEvent) ApplicationController::Shared().SaveEventInfoProc(world().store(), m_EventNo);
}

void ZoomMemoBoard::OnCloseButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  zoomboard::CloseWithPunch(*this, m_CloseImageObj, [this] {
    SendToTag(items::tags::UIController, items::msgs::DispMenuButtonForZoomBoard);
    world().Destroy(&gameObject());
  });
}

}  // namespace game
