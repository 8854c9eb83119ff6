#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A tap area that gives an item: picks it up from the room, optionally only under conditions on
// events and in exchange for a selected item. Whether it accepts taps is decided when its screen
// is built, and may change later by a delay or by the pickup itself.
class GetItemButton : public engine::Component {
 public:
  int m_ItemNo = 0;
  bool m_OnEvent = false;
  int m_EventNo = 0;
  bool m_OnUseItem = false;
  int m_UseItemNo = 0;
  bool m_OnDeleteUseItem = false;
  bool m_OnEndEvent = false;
  int m_EndEventNo = 0;
  bool m_OnNotGetEvent = false;
  int m_NotGetEventNo = 0;
  bool m_OnSendMessage = false;
  std::string m_SendMessageTag;
  std::string m_SendMessage;
  bool m_OnMoveScreen = false;
  int m_MoveScreenNo = 0;
  float m_MoveScreenDelayTime = 0.0f;
  bool m_OnDisableRaycast = false;
  int m_DisableEventNo = 0;
  bool m_OnDelayEnable = false;
  float m_OnDelayEnableTime = 0.0f;
  bool m_OnEnableEvent = false;
  int m_EnableEventNo = 0;

  static void Describe(engine::TypeBuilder<GetItemButton>& b);
  void Awake() override;
  void OnGetItemButton();

  bool accepting() const { return accepting_; }

 private:
  void SetAccepting(bool accepting);
  bool DisabledByEvent() const;
  engine::Co EnableLater();
  engine::Co MoveLater();

  bool accepting_ = true;
};

}  // namespace game
