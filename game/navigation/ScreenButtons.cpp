/*
 * Handles taps on the areas and buttons of a screen layer. A tap passes the component's own
 * conditions, read from the shared game state, and then goes out as a message: screen numbers go
 * to the panel wall, authored messages to a tag. ScreenButton decides in Awake whether it can be
 * tapped and picks its target at the moment of the tap. The display flag for tap areas lives in
 * the game state, so DispButtonAreaButton flips it there and tells the areas to recolour
 * themselves.
 */
#include "game/navigation/ScreenButtons.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/navigation/NavigationMessages.h"

namespace game {

// ------------------------------------------------------------------ ScreenButton

void ScreenButton::Describe(engine::TypeBuilder<ScreenButton>& b) {
  using S = ScreenButton;
  b.Field("m_ScreenNo", &S::m_ScreenNo)
      .Field("m_OnChangeScreenForEvent", &S::m_OnChangeScreenForEvent)
      .Field("m_ChangeScreenEventNo", &S::m_ChangeScreenEventNo)
      .Field("m_ChangeScreenNo", &S::m_ChangeScreenNo)
      .Field("m_OnChangeScreenForEvent2", &S::m_OnChangeScreenForEvent2)
      .Field("m_ChangeScreenEventNo2", &S::m_ChangeScreenEventNo2)
      .Field("m_ChangeScreenNo2", &S::m_ChangeScreenNo2)
      .Field("m_OnChangeScreenForEvent3", &S::m_OnChangeScreenForEvent3)
      .Field("m_ChangeScreenEventNo3", &S::m_ChangeScreenEventNo3)
      .Field("m_ChangeScreenNo3", &S::m_ChangeScreenNo3)
      .Field("m_OnChangeScreenForItem", &S::m_OnChangeScreenForItem)
      .Field("m_ItemNo", &S::m_ItemNo)
      .Field("m_UseItemScreenNo", &S::m_UseItemScreenNo)
      .Field("m_OnNoMoveScreenForEvent", &S::m_OnNoMoveScreenForEvent)
      .Field("m_NoMoveEventNo", &S::m_NoMoveEventNo)
      .Field("m_OnUseItem", &S::m_OnUseItem)
      .Field("m_UseItemNo", &S::m_UseItemNo)
      .Field("m_OnEndEvent", &S::m_OnEndEvent)
      .Field("m_EndEventNo", &S::m_EndEventNo)
      .Field("m_OnEnableEvent", &S::m_OnEnableEvent)
      .Field("m_EnableEventNo", &S::m_EnableEventNo)
      .Field("m_OnDisableEvent", &S::m_OnDisableEvent)
      .Field("m_DisableEventNo", &S::m_DisableEventNo)
      .Field("m_OnEnableMultiEvent", &S::m_OnEnableMultiEvent)
      .Field("m_EnableMultiEventFromNo", &S::m_EnableMultiEventFromNo)
      .Field("m_EnableMultiEventToNo", &S::m_EnableMultiEventToNo)
      .Field("m_OnSendMessage", &S::m_OnSendMessage)
      .Field("m_SendTag", &S::m_SendTag)
      .Field("m_SendMessage", &S::m_SendMessage);
  b.Handler(taps::OnScreenButton, &S::OnScreenButton)
      .Handler(msgs::SetDispButtonArea, &S::SetDispButtonArea);
}

void ScreenButton::Awake() {
  SetDispButtonArea();
  const GameState& gs = ApplicationController::Shared();
  // Worked out once, so an event that changes later counts when the layer is next built. Each rule
  // in use replaces the result before it: with both the enable and disable rules on, the disable
  // event alone decides. The multi rule gives a span, from the first event being on until the
  // second is.
  tappable_ = true;
  if (m_OnEnableEvent) tappable_ = IsEventOn(gs, m_EnableEventNo);
  if (m_OnDisableEvent) tappable_ = !IsEventOn(gs, m_DisableEventNo);
  if (m_OnEnableMultiEvent)
    tappable_ = IsEventOn(gs, m_EnableMultiEventFromNo) && !IsEventOn(gs, m_EnableMultiEventToNo);
  // An area that cannot be tapped lets the finger through to what lies below it.
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->m_RaycastTarget = tappable_;
}

void ScreenButton::SetDispButtonArea() {
  if (auto* image = gameObject().GetComponent<engine::Image>()) {
    const bool visible = ApplicationController::Shared().m_OnDispButtonArea;
    // Alpha 0 makes the area invisible but leaves m_RaycastTarget as it is, so hiding the areas
    // does not stop taps.
    image->m_Color = engine::Color::FromRGBA8(255, 255, 255, visible ? 150 : 0);
  }
}

int ScreenButton::Target() const {
  const GameState& gs = ApplicationController::Shared();
  // The highest numbered rule wins: if the events of rules 1 and 2 are both on, m_ChangeScreenNo2
  // is returned. The selected item is tried after the events, and m_ScreenNo is what remains.
  if (m_OnChangeScreenForEvent3 && IsEventOn(gs, m_ChangeScreenEventNo3)) return m_ChangeScreenNo3;
  if (m_OnChangeScreenForEvent2 && IsEventOn(gs, m_ChangeScreenEventNo2)) return m_ChangeScreenNo2;
  if (m_OnChangeScreenForEvent && IsEventOn(gs, m_ChangeScreenEventNo)) return m_ChangeScreenNo;
  if (m_OnChangeScreenForItem && IsItemInState(gs, m_ItemNo, Const::ItemInfo::SELECT_ITEM))
    return m_UseItemScreenNo;
  return m_ScreenNo;
}

void ScreenButton::OnScreenButton() {
  const GameState& gs = ApplicationController::Shared();
  if (!tappable_ || gs.onMoveLock) return;
  if (m_OnNoMoveScreenForEvent && IsEventOn(gs, m_NoMoveEventNo)) return;
  if (m_OnUseItem && !IsItemInState(gs, m_UseItemNo, Const::ItemInfo::SELECT_ITEM)) return;
  if (m_OnEndEvent && !IsEventOn(gs, m_EndEventNo)) return;
  // Sent after all the conditions, so a refused tap sends nothing, and before Target() is called,
  // so what the receiver changes on receipt can still affect the choice of screen.
  if (m_OnSendMessage) SendToTag(m_SendTag, m_SendMessage);
  SendToTag(tags::PanelWall, msgs::OnScreenButton, Target());
}

// ------------------------------------------------------------------ SendMessageButton

void SendMessageButton::Describe(engine::TypeBuilder<SendMessageButton>& b) {
  using S = SendMessageButton;
  b.Field("m_OnRoomController", &S::m_OnRoomController)
      .Field("m_SendTag", &S::m_SendTag)
      .Field("m_SendMessage", &S::m_SendMessage)
      .Field("m_IntervalTime", &S::m_IntervalTime)
      .Field("m_OnNoSendEvent", &S::m_OnNoSendEvent)
      .Field("m_NoSendEventNo", &S::m_NoSendEventNo)
      .Field("m_OnOneSend", &S::m_OnOneSend)
      .Field("m_OnSendTriggerEvent", &S::m_OnSendTriggerEvent)
      .Field("m_SendTriggerEventNo", &S::m_SendTriggerEventNo);
  b.Handler(taps::OnSendMessageButton, &S::OnSendMessageButton);
}

void SendMessageButton::OnSendMessageButton() {
  const GameState& gs = ApplicationController::Shared();
  if (m_OnNoSendEvent && IsEventOn(gs, m_NoSendEventNo)) return;
  if (m_OnSendTriggerEvent && !IsEventOn(gs, m_SendTriggerEventNo)) return;
  // Tested after the event conditions, so a tap they refuse does not use up a single send.
  if (m_OnButton) return;
  // Set before sending, so a tap arriving during the send is refused.
  m_OnButton = true;
  SendToTag(m_OnRoomController ? tags::RoomController.name : m_SendTag, m_SendMessage);
  if (m_OnOneSend) return;  // one use for the life of the layer
  if (m_IntervalTime > 0.0f)
    StartCoroutine(FreeAfter(m_IntervalTime));
  else
    m_OnButton = false;
}

// Holds the button for the interval: with m_IntervalTime 0.5, taps in the half second after a send
// are dropped. An interval of 0 or less does not come here and frees the button at once.
engine::Co SendMessageButton::FreeAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  m_OnButton = false;
}

// ------------------------------------------------------------------ BackButton

void BackButton::Describe(engine::TypeBuilder<BackButton>& b) {
  b.Field("m_ScreenNo", &BackButton::m_ScreenNo)
      .Field("m_UseEvent", &BackButton::m_UseEvent)
      .Field("m_EventNo", &BackButton::m_EventNo)
      .Field("m_EventScreenNo", &BackButton::m_EventScreenNo);
  b.Handler(taps::OnBackButton, &BackButton::OnBackButton)
      .Handler(msgs::HideButton, &BackButton::HideButton)
      .Handler(msgs::UnHideButton, &BackButton::UnHideButton);
}

void BackButton::OnBackButton() {
  if (m_UseEvent && IsEventOn(ApplicationController::Shared(), m_EventNo)) {
    // Once the event is on, m_ScreenNo is out of play: an m_EventScreenNo of 0 makes the button do
    // nothing and does not fall back to it.
    if (m_EventScreenNo != 0) SendToTag(tags::PanelWall, msgs::OnScreenButton, m_EventScreenNo);
    return;
  }
  if (m_ScreenNo != 0) SendToTag(tags::PanelWall, msgs::OnScreenButton, m_ScreenNo);
}

void BackButton::SetImagesEnabled(bool enabled) {
  // Switches the pictures and leaves the object active; both the button's own image and the
  // child's may be absent.
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(enabled);
  if (engine::GameObject* child = gameObject().FindChild("Image"))
    if (auto* image = child->GetComponent<engine::Image>()) image->SetEnabled(enabled);
}

// ------------------------------------------------------------------ DispButtonAreaButton

void DispButtonAreaButton::Describe(engine::TypeBuilder<DispButtonAreaButton>& b) {
  b.Handler(taps::OnDispButtonAreaButton, &DispButtonAreaButton::OnDispButtonAreaButton);
}

void DispButtonAreaButton::OnDispButtonAreaButton() {
  GameState& gs = ApplicationController::Shared();
  // Flipped before the broadcast, because the receivers read the flag and get no value with the
  // message. Areas built later read it in their Awake.
  gs.m_OnDispButtonArea = !gs.m_OnDispButtonArea;
  SendToAllTagged(tags::ScreenButton, msgs::SetDispButtonArea);
}

}  // namespace game
