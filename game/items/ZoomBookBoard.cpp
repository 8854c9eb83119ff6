#include "game/items/ZoomBookBoard.h"

#include "engine/scene/World.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"

namespace game {

void ZoomBookBoard::Describe(engine::TypeBuilder<ZoomBookBoard>& b) {
  b.Field("m_CloseImageObj", &ZoomBookBoard::m_CloseImageObj);
  b.Handler(items::msgs::OnCloseButton, &ZoomBookBoard::OnCloseButton);
}

void ZoomBookBoard::Start() {
  SendToTag(items::tags::UIController, items::msgs::UnDispMenuButtonForZoomBoard);
  SendToTag(items::tags::AudioMixerController, items::msgs::PlayBookTurnPageSound);
}

void ZoomBookBoard::OnCloseButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  zoomboard::CloseWithPunch(*this, m_CloseImageObj, [this] {
    SendToTag(items::tags::UIController, items::msgs::DispMenuButtonForZoomBoard);
    world().Destroy(&gameObject());
  });
}

}  // namespace game
