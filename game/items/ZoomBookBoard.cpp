/*
 * Hides the menu button and plays the page sound at the start, then undoes the hiding and destroys
 * the board after the closing tap. No item state is touched, so there is nothing to release.
 */
#include "game/items/ZoomBookBoard.h"

#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"
#include "game/ui/UIMessages.h"

namespace game {

void ZoomBookBoard::Describe(engine::TypeBuilder<ZoomBookBoard>& b) {
  b.Field("m_CloseImageObj", &ZoomBookBoard::m_CloseImageObj);
  b.Handler(taps::OnCloseButton, &ZoomBookBoard::OnCloseButton);
}

void ZoomBookBoard::Start() {
  SendToTag(tags::UIController, msgs::UnDispMenuButtonForZoomBoard);
  SendToTag(tags::AudioMixerController, msgs::PlayBookTurnPageSound);
}

void ZoomBookBoard::OnCloseButton() {
  // The flag is never reset, as the board is about to go; further taps during the punch are
  // dropped without a second sound.
  if (m_OnButton) return;
  m_OnButton = true;
  zoomboard::CloseWithPunch(*this, m_CloseImageObj, [this] {
    SendToTag(tags::UIController, msgs::DispMenuButtonForZoomBoard);
    world().Destroy(&gameObject());
  });
}

}  // namespace game
