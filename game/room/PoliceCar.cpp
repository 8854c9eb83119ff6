/*
 * Swings the lamp colour with a timer that runs from 0 to 1: OnEnable restarts it bright, and
 * Update advances it and reverses the direction at its end.
 */
#include "game/room/PoliceCar.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/room/RoomParts.h"

namespace game::room {

void PoliceCar::Awake() {
  m_LampAkaRenderer = FindPart(*this, &gameObject(), "police_car_lamp_aka", "m_LampAkaRenderer");
}

void PoliceCar::OnEnable() {
  m_LampTimer = 0.0f;
  m_OnToDarkColor = true;
  m_OnLamp = true;
  m_LerpedColor = CONST_LIGHT_COLOR;
  SetPartColor(m_LampAkaRenderer, m_LerpedColor);
}

void PoliceCar::Update() {
  if (!m_OnLamp) return;
  m_LampTimer += world().deltaTime() * kSwingsPerSecond;
  // The last frame can pass 1: 0.98 plus 0.034 gives 1.014, which is blended as 1.
  const float t = std::clamp(m_LampTimer, 0.0f, 1.0f);
  m_LerpedColor = m_OnToDarkColor ? engine::Lerp(CONST_LIGHT_COLOR, CONST_DARK_COLOR, t)
                                  : engine::Lerp(CONST_DARK_COLOR, CONST_LIGHT_COLOR, t);
  SetPartColor(m_LampAkaRenderer, m_LerpedColor);
  if (m_LampTimer >= 1.0f) {
    m_LampTimer = 0.0f;
    m_OnToDarkColor = !m_OnToDarkColor;
  }
}

}  // namespace game::room
