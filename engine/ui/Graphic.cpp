/*
 * Resolves a label's text: a key beats the literal and shows raw without localization.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/World.h"
#include "engine/services/Localization.h"

namespace engine {

std::string Text::Shown() const {
  if (m_Key.empty()) return m_Text;
  const Localization* l = world().localization();
  return l ? l->Get(m_Key) : m_Key;
}

}  // namespace engine
