/*
 * Drives a memo's close-up: showing it hides the menu buttons and may save an event, and closing
 * it plays a shared closing step whose callback brings the buttons back and destroys the board.
 */
#include "game/items/ZoomMemoBoard.h"

#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"
#include "game/ui/UIMessages.h"

namespace game {

void ZoomMemoBoard::Describe(engine::TypeBuilder<ZoomMemoBoard>& b) {
  using Z = ZoomMemoBoard;
  b.Field("m_OnEvent", &Z::m_OnEvent)
      .Field("m_EventNo", &Z::m_EventNo)
      .Field("m_CloseImageObj", &Z::m_CloseImageObj);
  b.Handler(taps::OnCloseButton, &Z::OnCloseButton);
}

void ZoomMemoBoard::Awake() {
  if (!m_CloseImageObj)
    m_CloseImageObj = engine::ObjectRef(gameObject().FindChild("CloseButton/Image"));
}

void ZoomMemoBoard::Start() {
  SendToTag(tags::UIController, msgs::UnDispMenuButtonForZoomBoard);
  SendToTag(tags::AudioMixerController, msgs::PlayOpenMemoSound);
  if (m_OnEvent) ApplicationController::Shared().SaveEventInfoProc(world().store(), m_EventNo);
}

void ZoomMemoBoard::OnCloseButton() {
  if (m_OnButton) return;
  // Set before the closing step starts, so that a second tap cannot start it again; it stays set
  // because the board is destroyed at the end.
  m_OnButton = true;
  zoomboard::CloseWithPunch(*this, m_CloseImageObj, [this] {
    SendToTag(tags::UIController, msgs::DispMenuButtonForZoomBoard);
    world().Destroy(&gameObject());
  });
}

}  // namespace game
