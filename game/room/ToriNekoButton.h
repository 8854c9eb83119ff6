#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// A tap forwarder: tells its parent object which button was tapped.
class ToriNekoButton : public engine::Component {
 public:
  int m_ButtonNo = 0;

  static void Describe(engine::TypeBuilder<ToriNekoButton>& b);
  void OnToriNekoButton();
};

}  // namespace game::room
