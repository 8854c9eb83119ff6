/*
 * Turns a tap on the area into a pickup. Awake decides whether the area takes taps at all;
 * OnGetItemButton then tests the shared item and event states, sends the pickup to the item
 * controller and carries out the configured follow-ups in a fixed order. The tap state is kept
 * twice, in accepting_ and in the image's raycast flag, and SetAccepting changes both together.
 * Delays run as coroutines, so the delayed enabling and the screen move happen after the starting
 * method has returned.
 */
#include "game/items/GetItemButton.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"

namespace game {

void GetItemButton::Describe(engine::TypeBuilder<GetItemButton>& b) {
  using G = GetItemButton;
  b.Field("m_ItemNo", &G::m_ItemNo)
      .Field("m_OnEvent", &G::m_OnEvent)
      .Field("m_EventNo", &G::m_EventNo)
      .Field("m_OnUseItem", &G::m_OnUseItem)
      .Field("m_UseItemNo", &G::m_UseItemNo)
      .Field("m_OnDeleteUseItem", &G::m_OnDeleteUseItem)
      .Field("m_OnEndEvent", &G::m_OnEndEvent)
      .Field("m_EndEventNo", &G::m_EndEventNo)
      .Field("m_OnNotGetEvent", &G::m_OnNotGetEvent)
      .Field("m_NotGetEventNo", &G::m_NotGetEventNo)
      .Field("m_OnSendMessage", &G::m_OnSendMessage)
      .Field("m_SendMessageTag", &G::m_SendMessageTag)
      .Field("m_SendMessage", &G::m_SendMessage)
      .Field("m_OnMoveScreen", &G::m_OnMoveScreen)
      .Field("m_MoveScreenNo", &G::m_MoveScreenNo)
      .Field("m_MoveScreenDelayTime", &G::m_MoveScreenDelayTime)
      .Field("m_OnDisableRaycast", &G::m_OnDisableRaycast)
      .Field("m_DisableEventNo", &G::m_DisableEventNo)
      .Field("m_OnDelayEnable", &G::m_OnDelayEnable)
      .Field("m_OnDelayEnableTime", &G::m_OnDelayEnableTime)
      .Field("m_OnEnableEvent", &G::m_OnEnableEvent)
      .Field("m_EnableEventNo", &G::m_EnableEventNo);
  b.Handler(taps::OnGetItemButton, &G::OnGetItemButton);
}

void GetItemButton::SetAccepting(bool accepting) {
  accepting_ = accepting;
  // An area that takes no taps lets the finger through to what lies below it.
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->m_RaycastTarget = accepting;
}

bool GetItemButton::DisabledByEvent() const {
  return m_OnDisableRaycast && IsEventOn(ApplicationController::Shared(), m_DisableEventNo);
}

void GetItemButton::Awake() {
  const GameState& gs = ApplicationController::Shared();
  bool accepting = !DisabledByEvent();
  if (m_OnDelayEnable) {
    accepting = false;
    if (!DisabledByEvent()) StartCoroutine(EnableLater());
  }
  // This replaces the earlier decision instead of adding to it: with m_OnEnableEvent set, an event
  // that is on gives true even where the lines above had set false.
  if (m_OnEnableEvent) accepting = IsEventOn(gs, m_EnableEventNo);
  SetAccepting(accepting);
}

engine::Co GetItemButton::EnableLater() {
  co_await engine::WaitSeconds{m_OnDelayEnableTime};
  SetAccepting(true);
}

void GetItemButton::OnGetItemButton() {
  const GameState& gs = ApplicationController::Shared();
  // On an object without an Image there is no raycast flag to clear, so accepting_ alone turns the
  // tap away.
  if (!accepting_ || gs.onMoveLock) return;
  // The item must still be untouched. Once picked up it is in another state, so a second tap stops
  // here, and so does a tap for an item already used up or put down.
  if (!IsItemInState(gs, m_ItemNo, Const::ItemInfo::NO_ITEM)) return;
  if (m_OnUseItem && !IsItemInState(gs, m_UseItemNo, Const::ItemInfo::SELECT_ITEM)) return;
  if (m_OnEndEvent && !IsEventOn(gs, m_EndEventNo)) return;
  if (m_OnNotGetEvent && IsEventOn(gs, m_NotGetEventNo)) return;

  SendToTag(tags::ItemController, msgs::GetItem, m_ItemNo);
  if (m_OnEvent) ApplicationController::Shared().SaveEventInfoProc(world().store(), m_EventNo);
  // A configured used item was found selected by the checks above; without m_OnUseItem the delete
  // flag has no effect.
  if (m_OnUseItem && m_OnDeleteUseItem)
    SendToTag(tags::ItemController, msgs::DeleteItem, m_UseItemNo);
  // Tested after the event call above, so a pickup whose own event is also the disabling one can
  // close the area.
  if (DisabledByEvent()) SetAccepting(false);
  if (m_OnSendMessage) SendToTag(m_SendMessageTag, m_SendMessage);
  if (m_OnMoveScreen) StartCoroutine(MoveLater());
}

engine::Co GetItemButton::MoveLater() {
  co_await engine::WaitSeconds{m_MoveScreenDelayTime};
  SendToTag(tags::PanelWall, msgs::OnScreenButton, m_MoveScreenNo);
}

}  // namespace game
