/*
 * Applies enabled masks by walking from an object, itself included, up through its ancestors: one
 * query tests a point, the other shrinks the object's rectangle to what stays visible.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

bool InsideMasks(const GameObject& object, const glm::vec2& canvasPoint) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto* mask = o->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    auto rect = RectInCanvas(*o);
    if (rect && !rect->Contains(canvasPoint)) return false;
  }
  return true;
}

std::optional<UiRect> VisibleRectInCanvas(const GameObject& object) {
  auto rect = RectInCanvas(object);
  if (!rect) return std::nullopt;
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto* mask = o->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    auto clip = RectInCanvas(*o);
    if (!clip) continue;
    // Intersects the two: spans 0..100 and 60..200 leave 60..100. Disjoint spans leave min above
    // max, which the check after the loop turns into nullopt.
    rect->min = glm::max(rect->min, clip->min);
    rect->max = glm::min(rect->max, clip->max);
  }
  if (rect->min.x >= rect->max.x || rect->min.y >= rect->max.y) return std::nullopt;
  return rect;
}

}  // namespace engine
