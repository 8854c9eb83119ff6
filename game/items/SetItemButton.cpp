#include "game/items/SetItemButton.h"

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/items/ItemMessages.h"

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
  b.Handler(items::msgs::OnSetItemButton, &S::OnSetItemButton);
}

void SetItemButton::OnSetItemButton() {
  GameState& gs = ApplicationController::Shared();
  // Event 0 is the game-cleared flag: a placement never raises it.
  if (m_EventNo == 0 || IsEventOn(gs, m_EventNo)) return;
  if (!IsItemInState(gs, m_ItemNo, Const::ItemInfo::SELECT_ITEM)) return;
  if (m_ChangeItem)
    SendToTag(items::tags::ItemController, items::msgs::ChangeItem,
              ChangeItemInfo(m_ItemNo, m_ChangeItemNo));
  else
    SendToTag(items::tags::ItemController, items::msgs::DeleteItem, m_ItemNo);
  gs.SaveEventInfoProc(world().store(), m_EventNo);
  if (m_OnPlaySound) SendToTag(items::tags::AudioMixerController.name, m_PlaySoundName);
  SendToTag(items::tags::RoomController, items::msgs::DispSetItemObj, m_EventNo);
  if (!m_OnMoveScreen) return;
  if (m_OnCinema) SendToTag(items::tags::UIController, items::msgs::StartCinema);
  SendToTag(items::tags::PanelWall, items::msgs::UnDispMoveButton);
  if (m_DelayTime > 0.0f)
    StartCoroutine(MoveLater());
  else
    SendToTag(items::tags::PanelWall, items::msgs::OnScreenButton, m_MoveScreenNo);
}

engine::Co SetItemButton::MoveLater() {
  co_await engine::WaitSeconds{m_DelayTime};
  SendToTag(items::tags::PanelWall, items::msgs::OnScreenButton, m_MoveScreenNo);
}

}  // namespace game
