#include "engine/render/ScreenTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

ScreenTransition* ScreenTransition::OfMainCamera(const World& world) {
  Camera* camera = Camera::Main(world);
  return camera ? camera->gameObject().GetComponent<ScreenTransition>() : nullptr;
}

float IrisClosing(float cutoff) {
  if (!std::isfinite(cutoff)) return cutoff > 0.0f ? 1.0f : 0.0f;
  const float t = std::clamp((cutoff - kIrisOpenAt) / (kIrisClosedAt - kIrisOpenAt), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float IrisShade(float closing, float distance) {
  // The clear disc's radius runs from the corners (and the soft edge beyond them) to nothing
  // (and the soft edge before the middle), so that open nothing is darkened and shut all is.
  const float radius = (1.0f - closing) * (1.0f + kIrisEdge) - kIrisEdge;
  const float t = std::clamp((distance - radius) / kIrisEdge, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float TransitionCoverage(float cutoff, float aspect) {
  const float closing = IrisClosing(cutoff);
  if (closing <= 0.0f) return 0.0f;
  if (closing >= 1.0f) return 1.0f;
  // Sampled over a grid of the view: x and y from the middle, scaled so a corner lies at 1.
  const float a = aspect > 0.0f ? aspect : 1.0f;
  const float half = std::sqrt(a * a + 1.0f);
  constexpr int kSteps = 64;
  float sum = 0.0f;
  for (int j = 0; j < kSteps; ++j)
    for (int i = 0; i < kSteps; ++i) {
      const float x = ((static_cast<float>(i) + 0.5f) / kSteps * 2.0f - 1.0f) * a;
      const float y = (static_cast<float>(j) + 0.5f) / kSteps * 2.0f - 1.0f;
      sum += IrisShade(closing, std::sqrt(x * x + y * y) / half);
    }
  return sum / (kSteps * kSteps);
}

}  // namespace engine
