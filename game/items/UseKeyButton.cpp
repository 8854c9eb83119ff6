/*
 * Two tap handlers that act on the rest of the game through messages. The key handler tests the
 * selection first and leaves early with the lock sound; otherwise it runs all its steps within the
 * same tap, from the unlock sound to the screen change. The memo handler only forwards the tap to
 * the UI controller.
 */
#include "game/items/UseKeyButton.h"

#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"
#include "game/ui/UIMessages.h"

namespace game {

void UseKeyButton::Describe(engine::TypeBuilder<UseKeyButton>& b) {
  using K = UseKeyButton;
  b.Field("m_ItemKeyNo", &K::m_ItemKeyNo)
      .Field("m_UnlockEventNo", &K::m_UnlockEventNo)
      .Field("m_UnlockScreenNo", &K::m_UnlockScreenNo)
      .Field("m_OnSound", &K::m_OnSound)
      .Field("m_OnSendMessage", &K::m_OnSendMessage)
      .Field("m_SendTag", &K::m_SendTag)
      .Field("m_SendMessage", &K::m_SendMessage);
  b.Handler(taps::OnUseKeyButton, &K::OnUseKeyButton);
}

void UseKeyButton::OnUseKeyButton() {
  GameState& gs = ApplicationController::Shared();
  if (!IsItemInState(gs, m_ItemKeyNo, Const::ItemInfo::SELECT_ITEM)) {
    SendToTag(tags::AudioMixerController, msgs::PlayLockKeySound);
    return;
  }
  if (m_OnSound) SendToTag(tags::AudioMixerController, msgs::PlayUnlockKeySound);
  // The event itself is not tested beforehand: a repeat is held off by the selection check above,
  // as the key is used up by DeleteItem.
  gs.SaveEventInfoProc(world().store(), m_UnlockEventNo);
  SendToTag(tags::ItemController, msgs::DeleteItem, m_ItemKeyNo);
  // Tag and message are authored strings, so they must match the receiver's names exactly.
  if (m_OnSendMessage) SendToTag(m_SendTag, m_SendMessage);
  SendToTag(tags::UIController, msgs::StartCinema);
  SendToTag(tags::PanelWall, msgs::OnScreenButton, m_UnlockScreenNo);
}

void DispMemoButton::Describe(engine::TypeBuilder<DispMemoButton>& b) {
  b.Handler(taps::OnDispMemoButton, &DispMemoButton::OnDispMemoButton);
}

void DispMemoButton::OnDispMemoButton() {
  SendToTag(tags::UIController, msgs::DispZoomMemoBoard);
}

}  // namespace game
