/*
 * Chooses how the canvas scales once, at Start, from the device's screen size; an object without a
 * canvas is left alone.
 */
#include "game/core/SetCanvasScale.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/GetAspect.h"

namespace game {

void SetCanvasScale::Start() {
  auto* canvas = gameObject().GetComponent<engine::Canvas>();
  if (!canvas) return;
  const engine::Device& d = world().device();
  // 1536 x 2048 (1.33) matches height, 1080 x 2340 (2.17) matches width, and 1080 x 1920 (1.78)
  // expands.
  if (CheckAspect34(d.screenWidth, d.screenHeight)) {
    canvas->m_ScreenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    canvas->m_MatchWidthOrHeight = 1.0f;
  } else if (CheckAspect12(d.screenWidth, d.screenHeight) ||
             CheckAspect919(d.screenWidth, d.screenHeight)) {
    canvas->m_ScreenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    canvas->m_MatchWidthOrHeight = 0.0f;
  } else {
    canvas->m_ScreenMatchMode = engine::ScreenMatchMode::Expand;
  }
}

}  // namespace game
