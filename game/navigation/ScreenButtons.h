#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A tap area of a screen layer: moves to a screen chosen by events and the selected item, under
// conditions on events and items. Whether it can be tapped at all is decided when it is created.
class ScreenButton : public engine::Component {
 public:
  int m_ScreenNo = 0;
  bool m_OnChangeScreenForEvent = false;
  int m_ChangeScreenEventNo = 0;
  int m_ChangeScreenNo = 0;
  bool m_OnChangeScreenForEvent2 = false;
  int m_ChangeScreenEventNo2 = 0;
  int m_ChangeScreenNo2 = 0;
  bool m_OnChangeScreenForEvent3 = false;
  int m_ChangeScreenEventNo3 = 0;
  int m_ChangeScreenNo3 = 0;
  bool m_OnChangeScreenForItem = false;
  int m_ItemNo = 0;
  int m_UseItemScreenNo = 0;
  bool m_OnNoMoveScreenForEvent = false;
  int m_NoMoveEventNo = 0;
  bool m_OnUseItem = false;
  int m_UseItemNo = 0;
  bool m_OnEndEvent = false;
  int m_EndEventNo = 0;
  bool m_OnEnableEvent = false;
  int m_EnableEventNo = 0;
  bool m_OnDisableEvent = false;
  int m_DisableEventNo = 0;
  bool m_OnEnableMultiEvent = false;
  int m_EnableMultiEventFromNo = 0;
  int m_EnableMultiEventToNo = 0;
  bool m_OnSendMessage = false;
  std::string m_SendTag;
  std::string m_SendMessage;

  static void Describe(engine::TypeBuilder<ScreenButton>& b);
  void Awake() override;
  void OnScreenButton();
  void SetDispButtonArea();

  // The screen a tap leads to now.
  int Target() const;
  bool tappable() const { return tappable_; }

 private:
  bool tappable_ = true;
};

// Sends an authored message when tapped, at most once per interval, or once per layer.
class SendMessageButton : public engine::Component {
 public:
  bool m_OnRoomController = false;
  std::string m_SendTag;
  std::string m_SendMessage;
  float m_IntervalTime = 0.0f;
  bool m_OnNoSendEvent = false;
  int m_NoSendEventNo = 0;
  bool m_OnOneSend = false;
  bool m_OnSendTriggerEvent = false;
  int m_SendTriggerEventNo = 0;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<SendMessageButton>& b);
  void OnSendMessageButton();

 private:
  engine::Co FreeAfter(float seconds);
};

// A back area inside a screen: goes to its screen, or to another once an event is set.
class BackButton : public engine::Component {
 public:
  int m_ScreenNo = 0;
  bool m_UseEvent = false;
  int m_EventNo = 0;
  int m_EventScreenNo = 0;

  static void Describe(engine::TypeBuilder<BackButton>& b);
  void OnBackButton();
  void HideButton() { SetImagesEnabled(false); }
  void UnHideButton() { SetImagesEnabled(true); }

 private:
  void SetImagesEnabled(bool enabled);
};

// The developer switch that makes every tap area visible.
class DispButtonAreaButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DispButtonAreaButton>& b);
  void OnDispButtonAreaButton();
};

}  // namespace game
