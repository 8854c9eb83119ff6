/*
 * Maps the device's screen to canvas units. Both parameterless queries read the device's current
 * size and go through the two-argument scale, so they agree on one factor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace engine {

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
  // A size of zero or less yields 1, so neither log2 below nor the division in Size() meets a zero
  // from it.
  if (screenWidth <= 0 || screenHeight <= 0 || m_ReferenceResolution.x <= 0 ||
      m_ReferenceResolution.y <= 0)
    return 1.0f;
  const float sx = static_cast<float>(screenWidth) / m_ReferenceResolution.x;
  const float sy = static_cast<float>(screenHeight) / m_ReferenceResolution.y;
  switch (m_ScreenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float m = std::clamp(m_MatchWidthOrHeight, 0.0f, 1.0f);
      // Averaging logarithms lets opposite ratios cancel: sx 2 and sy 0.5 at match 0.5 give
      // exp2(0) = 1, not 1.25.
      return std::exp2(std::log2(sx) * (1.0f - m) + std::log2(sy) * m);
    }
  }
  return 1.0f;
}

float Canvas::ScaleFactor() const {
  const Device& d = gameObject().world().device();
  return ScaleFactor(d.screenWidth, d.screenHeight);
}

glm::vec2 Canvas::Size() const {
  const Device& d = gameObject().world().device();
  const float s = ScaleFactor(d.screenWidth, d.screenHeight);
  return glm::vec2(static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)) / s;
}

}  // namespace engine
