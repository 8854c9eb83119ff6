#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The hint button of the game view: opens the hint board, through the video offer when ads
// are in force.
class HintButton : public engine::Component {
 public:
  engine::ObjectRef m_HintImageObj;
  bool m_OnButton = false;

  static constexpr float kPunch = 0.5f;
  static constexpr float kPunchSeconds = 0.2f;

  static void Describe(engine::TypeBuilder<HintButton>& b);
  void OnHintButton();
};

}  // namespace game
