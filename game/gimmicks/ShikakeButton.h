#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Pointer.h"

namespace game {

// The pressed look of a unit's overlay button: while the finger is on it, its picture sits a
// little right and down.
class ShikakeButton : public engine::Component, public engine::PointerHandler {
 public:
  engine::ObjectRef m_Obj;

  static void Describe(engine::TypeBuilder<ShikakeButton>& b) {
    b.Field("m_Obj", &ShikakeButton::m_Obj);
  }
  void OnPointerDown() override;
  void OnPointerUp() override;
};

}  // namespace game
