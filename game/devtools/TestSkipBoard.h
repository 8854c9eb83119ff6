#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The developer's stage skip: each button replaces the saved game by the state at the start of
// its stage and shows the title, from which continuing plays that stage.
class TestSkipBoard : public engine::Component {
 public:
  static constexpr int kButtons = 32;
  std::array<engine::ObjectRef, kButtons> m_ButtonText;
  std::array<std::string, kButtons> m_ButtonName;
  engine::ObjectRef m_CloseImageObj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<TestSkipBoard>& b);
  void Awake() override;
  // Button n (1 to 32); buttons past the last stage apply every stage.
  void OnSkipButton(int n);
  void OnCloseButton();

  template <int N>
  void OnSkipButtonN() {
    OnSkipButton(N);
  }
};

// The developer snapshot: a second set of keys beside the live save.
class DebugSaveButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DebugSaveButton>& b);
  void OnSaveButton();
};

class DebugLoadButton : public engine::Component {
 public:
  engine::ObjectRef m_MenuBoardObj;
  static void Describe(engine::TypeBuilder<DebugLoadButton>& b);
  void OnLoadButton();
};

// Makes a tap area visible while the developer's tap-area display is on.
class DebugColorForButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DebugColorForButton>&) {}
  void Awake() override;
};

}  // namespace game
