/*
 * Moves the picture with absolute local positions, so it must rest at its parent's origin; an
 * unresolved m_Obj is skipped.
 */
#include "game/gimmicks/ShikakeButton.h"

#include "engine/scene/GameObject.h"

namespace game {

void ShikakeButton::OnPointerDown() {
  if (engine::GameObject* picture = m_Obj.get()) picture->localPosition = {2.0f, -2.0f, 0.0f};
}

void ShikakeButton::OnPointerUp() {
  if (engine::GameObject* picture = m_Obj.get()) picture->localPosition = {0.0f, 0.0f, 0.0f};
}

}  // namespace game
