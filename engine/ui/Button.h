#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// A tappable control: a tap delivers the message named by m_Handler to m_Target (its own object
// when no target is authored). The graphic on the same object decides where it can be hit.
class Button : public Component {
 public:
  ObjectRef m_Target;
  std::string m_Handler;
  bool m_Interactable = true;

  static void Describe(TypeBuilder<Button>& b) {
    b.Field("m_Target", &Button::m_Target)
        .Field("m_Handler", &Button::m_Handler)
        .Field("m_Interactable", &Button::m_Interactable);
  }

  // Delivers the tap; false when the button cannot be pressed now.
  bool Press();
};

}  // namespace engine
