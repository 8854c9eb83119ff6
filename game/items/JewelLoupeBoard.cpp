/*
 * Hides the menu button and saves event 28 as soon as the board starts, so the event counts even
 * if the board is never closed by a tap. The closing tap plays the shared closing steps, then
 * brings the menu button back and destroys the board.
 */
#include "game/items/JewelLoupeBoard.h"

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"
#include "game/ui/UIMessages.h"

namespace game {

void JewelLoupeBoard::Describe(engine::TypeBuilder<JewelLoupeBoard>& b) {
  b.Field("m_CloseImageObj", &JewelLoupeBoard::m_CloseImageObj);
  b.Handler(taps::OnCloseButton, &JewelLoupeBoard::OnCloseButton);
}

void JewelLoupeBoard::Start() {
  SendToTag(tags::UIController, msgs::UnDispMenuButtonForZoomBoard);
  ApplicationController::Shared().SaveEventInfoProc(world().store(), kLookedThroughLoupeEvent);
}

void JewelLoupeBoard::OnCloseButton() {
  zoomboard::CloseWithPunch(*this, m_CloseImageObj, [this] {
    SendToTag(tags::UIController, msgs::DispMenuButtonForZoomBoard);
    world().Destroy(&gameObject());
  });
}

}  // namespace game
