#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// A memo shown close up. Opening it may raise an event: reading the memo is what the story
// counts.
class ZoomMemoBoard : public engine::Component {
 public:
  bool m_OnEvent = false;
  int m_EventNo = 0;
  engine::ObjectRef m_CloseImageObj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<ZoomMemoBoard>& b);
  void Awake() override;
  void Start() override;
  void OnCloseButton();
};

}  // namespace game
