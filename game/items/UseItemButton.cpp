/*
 * Reacts to a tap according to whether m_ItemNo is the selected item. If it is not, at most the
 * lock sound plays. If it is, two event guards are checked and the enabled effects run in a fixed
 * order: sound, removal, event, message, move. Each number or name with a switch beside it matters
 * only while that switch is on.
 */
#include "game/items/UseItemButton.h"

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"

namespace game {

void UseItemButton::Describe(engine::TypeBuilder<UseItemButton>& b) {
  using U = UseItemButton;
  b.Field("m_ItemNo", &U::m_ItemNo)
      .Field("m_OnDeleteItem", &U::m_OnDeleteItem)
      .Field("m_OnEvent", &U::m_OnEvent)
      .Field("m_EventNo", &U::m_EventNo)
      .Field("m_OnSendMessage", &U::m_OnSendMessage)
      .Field("m_SendMessageTag", &U::m_SendMessageTag)
      .Field("m_SendMessage", &U::m_SendMessage)
      .Field("m_OnMoveScreen", &U::m_OnMoveScreen)
      .Field("m_MoveScreenNo", &U::m_MoveScreenNo)
      .Field("m_MoveScreenDelayTime", &U::m_MoveScreenDelayTime)
      .Field("m_OnLockSound", &U::m_OnLockSound)
      .Field("m_SoundName", &U::m_SoundName)
      .Field("m_OnUseItemSound", &U::m_OnUseItemSound)
      .Field("m_UseItemSoundName", &U::m_UseItemSoundName)
      .Field("m_OnSkipEvent", &U::m_OnSkipEvent)
      .Field("m_SkipEventNo", &U::m_SkipEventNo);
  b.Handler(taps::OnUseItemButton, &U::OnUseItemButton);
}

void UseItemButton::OnUseItemButton() {
  GameState& gs = ApplicationController::Shared();
  if (!IsItemInState(gs, m_ItemNo, Const::ItemInfo::SELECT_ITEM)) {
    if (m_OnLockSound) SendToTag(tags::AudioMixerController.name, m_SoundName);
    return;
  }
  // With m_OnEvent set, the item can be used here only once, because the event raised below stops
  // the next tap.
  if (m_OnEvent && IsEventOn(gs, m_EventNo)) return;
  // The skip event is only tested: once it is on, the item is neither used nor removed.
  if (m_OnSkipEvent && IsEventOn(gs, m_SkipEventNo)) return;
  if (m_OnUseItemSound) SendToTag(tags::AudioMixerController.name, m_UseItemSoundName);
  if (m_OnDeleteItem) SendToTag(tags::ItemController, msgs::DeleteItem, m_ItemNo);
  if (m_OnEvent) gs.SaveEventInfoProc(world().store(), m_EventNo);
  // Sent after the event is saved, so a receiver that reads the shared state finds the event
  // already raised.
  if (m_OnSendMessage) SendToTag(m_SendMessageTag, m_SendMessage);
  // Even a delay of 0 goes through the coroutine; there is no direct send as in SetItemButton.
  if (m_OnMoveScreen) StartCoroutine(MoveLater());
}

engine::Co UseItemButton::MoveLater() {
  co_await engine::WaitSeconds{m_MoveScreenDelayTime};
  SendToTag(tags::PanelWall, msgs::OnScreenButton, m_MoveScreenNo);
}

}  // namespace game
