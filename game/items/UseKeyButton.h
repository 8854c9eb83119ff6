#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A tap area that unlocks something with the selected key: the key is used up, the unlock event
// is raised, a cinema starts and the view moves on. Without the key selected it plays the lock
// sound and changes nothing.
class UseKeyButton : public engine::Component {
 public:
  int m_ItemKeyNo = 0;
  int m_UnlockEventNo = 0;
  int m_UnlockScreenNo = 0;
  bool m_OnSound = true;
  bool m_OnSendMessage = false;
  std::string m_SendTag;
  std::string m_SendMessage;

  static void Describe(engine::TypeBuilder<UseKeyButton>& b);
  void OnUseKeyButton();
};

// A tap area that opens the memo board.
class DispMemoButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DispMemoButton>& b);
  void OnDispMemoButton();
};

}  // namespace game
