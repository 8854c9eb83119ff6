#include "game/items/JewelLoupeBoard.h"

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"

namespace game {

void JewelLoupeBoard::Describe(engine::TypeBuilder<JewelLoupeBoard>& b) {
  b.Field("m_CloseImageObj", &JewelLoupeBoard::m_CloseImageObj);
  b.Handler(items::msgs::OnCloseButton, &JewelLoupeBoard::OnCloseButton);
}

void JewelLoupeBoard::Start() {
  SendToTag(items::tags::UIController, items::msgs::UnDispMenuButtonForZoomBoard);
  ApplicationController::Shared().SaveEventInfoProc(world().store(), kLookedThroughLoupeEvent);
}

void JewelLoupeBoard::OnCloseButton() {
  zoomboard::CloseWithPunch(*this, m_CloseImageObj, [this] {
    SendToTag(items::tags::UIController, items::msgs::DispMenuButtonForZoomBoard);
    world().Destroy(&gameObject());
  });
}

}  // namespace game
