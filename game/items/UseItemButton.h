#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A tap area that uses the selected item on the spot: raises an event, usually consumes the item,
// and may send a message and move on. Without the item selected it can play a lock sound. It does
// not look at the input lock.
class UseItemButton : public engine::Component {
 public:
  int m_ItemNo = 0;
  bool m_OnDeleteItem = true;
  bool m_OnEvent = false;
  int m_EventNo = 0;
  bool m_OnSendMessage = false;
  std::string m_SendMessageTag;
  std::string m_SendMessage;
  bool m_OnMoveScreen = false;
  int m_MoveScreenNo = 0;
  float m_MoveScreenDelayTime = 0.0f;
  bool m_OnLockSound = false;
  std::string m_SoundName = "PlayLockKeySound";
  bool m_OnUseItemSound = false;
  std::string m_UseItemSoundName;
  bool m_OnSkipEvent = false;
  int m_SkipEventNo = 0;

  static void Describe(engine::TypeBuilder<UseItemButton>& b);
  void OnUseItemButton();

 private:
  engine::Co MoveLater();
};

}  // namespace game
