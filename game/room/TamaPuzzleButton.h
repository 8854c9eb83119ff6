#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// A tap forwarder: tells an authored object which puzzle button was tapped.
class TamaPuzzleButton : public engine::Component {
 public:
  int m_ButtonNo = 0;
  engine::ObjectRef m_SendObj;

  static void Describe(engine::TypeBuilder<TamaPuzzleButton>& b);
  void OnPuzzleButton();

 private:
  bool forwarding_ = false;
};

}  // namespace game::room
