#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The big diamond seen through the loupe. Looking raises the event that tells a real stone from
// a fake. It has no closing guard: a second close tap only repeats the closing, which destroys
// the board once.
class JewelLoupeBoard : public engine::Component {
 public:
  engine::ObjectRef m_CloseImageObj;

  static void Describe(engine::TypeBuilder<JewelLoupeBoard>& b);
  void Start() override;
  void OnCloseButton();

  static constexpr int kLookedThroughLoupeEvent = 28;
};

}  // namespace game
