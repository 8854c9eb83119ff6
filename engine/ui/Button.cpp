/*
 * Sends the button's handler to its target when pressed.
 */
#include "engine/ui/Button.h"

#include "engine/scene/World.h"

namespace engine {

bool Button::Press() {
  if (!m_Interactable || !IsActiveAndEnabled() || m_Handler.empty()) return false;
  // Only an unset target means the button's own object; a path that finds nothing fails the press.
  GameObject* target = m_Target.path().empty() && !m_Target ? &gameObject() : m_Target.get();
  if (!target) return false;
  world().Send(target, m_Handler);
  return true;
}

}  // namespace engine
