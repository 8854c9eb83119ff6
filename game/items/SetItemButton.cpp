/*
 * Handles the tap that places an item. After the guards pass, it tells the item controller to
 * remove or change the item, saves the event, tells the room to show the result and, if asked,
 * moves the view. The event is also the once-only guard: once it is on, later taps return at the
 * top.
 */
#include "game/items/SetItemButton.h"

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"
#include "game/ui/UIMessages.h"

namespace game {

void SetItemButton::Describe(engine::TypeBuilder<SetItemButton>& b) {
  using S = SetItemButton;
  b.Field("m_ItemNo", &S::m_ItemNo)
      .Field("m_EventNo", &S::m_EventNo)
      .Field("m_OnMoveScreen", &S::m_OnMoveScreen)
      .Field("m_MoveScreenNo", &S::m_MoveScreenNo)
      .Field("m_DelayTime", &S::m_DelayTime)
      .Field("m_OnCinema", &S::m_OnCinema)
      .Field("m_ChangeItem", &S::m_ChangeItem)
      .Field("m_ChangeItemNo", &S::m_ChangeItemNo)
      .Field("m_OnPlaySound", &S::m_OnPlaySound)
      .Field("m_PlaySoundName", &S::m_PlaySoundName);
  b.Handler(taps::OnSetItemButton, &S::OnSetItemButton);
}

void SetItemButton::OnSetItemButton() {
  GameState& gs = ApplicationController::Shared();
  // Event 0 is the game-cleared flag: a placement never raises it.
  if (m_EventNo == 0 || IsEventOn(gs, m_EventNo)) return;
  // With another item selected, or none, the tap does nothing and makes no sound.
  if (!IsItemInState(gs, m_ItemNo, Const::ItemInfo::SELECT_ITEM)) return;
  if (m_ChangeItem)
    SendToTag(tags::ItemController, msgs::ChangeItem, ChangeItemInfo(m_ItemNo, m_ChangeItemNo));
  else
    SendToTag(tags::ItemController, msgs::DeleteItem, m_ItemNo);
  gs.SaveEventInfoProc(world().store(), m_EventNo);
  // The authored sound name is itself the message, so it must match a message the mixer handles.
  if (m_OnPlaySound) SendToTag(tags::AudioMixerController.name, m_PlaySoundName);
  // The room is given the event number, not the item number.
  SendToTag(tags::RoomController, msgs::DispSetItemObj, m_EventNo);
  if (!m_OnMoveScreen) return;
  if (m_OnCinema) SendToTag(tags::UIController, msgs::StartCinema);
  SendToTag(tags::PanelWall, msgs::UnDispMoveButton);
  // A delay of 0 or less moves within the tap itself; with 1.5, MoveLater sends the same message
  // 1.5 seconds later.
  if (m_DelayTime > 0.0f)
    StartCoroutine(MoveLater());
  else
    SendToTag(tags::PanelWall, msgs::OnScreenButton, m_MoveScreenNo);
}

engine::Co SetItemButton::MoveLater() {
  co_await engine::WaitSeconds{m_DelayTime};
  SendToTag(tags::PanelWall, msgs::OnScreenButton, m_MoveScreenNo);
}

}  // namespace game
