/*
 * Flattens the interface into a list in two passes: the first gathers and sorts the outermost
 * enabled canvases, the second walks each canvas's objects and emits their graphics. The second
 * pass keeps one stack of mask frames for the whole walk, and each item takes its own copy, so it
 * stays valid after the stack has changed. Hit tests and corner positions are then worked out from
 * the stored frames without another walk.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

void CollectCanvases(const GameObject& o, std::vector<const Canvas*>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  if (auto* c = o.GetComponent<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;  // a canvas inside a canvas is part of the outer one
  }
  for (const auto& child : o.children()) CollectCanvases(*child, out);
}

// The mask goes on the stack before the object's own graphics and comes off after its children, so
// siblings never see it. An object without a frame adds no item and no clip, but its children are
// still visited.
void CollectGraphics(GameObject& o, const Canvas& canvas, std::vector<CanvasFrame>& clips,
                     std::vector<UiDrawItem>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  const std::optional<CanvasFrame> frame = FrameInCanvas(o);
  // A mask clips its own object and everything below it.
  const auto* mask = o.GetComponent<RectMask>();
  const bool masks = mask && mask->enabled() && frame;
  if (masks) clips.push_back(*frame);
  for (const auto& c : o.components()) {
    auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && g->enabled() && frame) out.push_back({&canvas, &o, g, *frame, clips});
  }
  for (const auto& child : o.children()) CollectGraphics(*child, canvas, clips, out);
  if (masks) clips.pop_back();
}

}  // namespace

// With no masks all_of is true for the empty list, so the frame alone decides.
bool UiDrawItem::Covers(const glm::vec2& canvasPoint) const {
  if (!frame.Contains(canvasPoint)) return false;
  return std::all_of(clips.begin(), clips.end(),
                     [&](const CanvasFrame& clip) { return clip.Contains(canvasPoint); });
}

std::vector<UiDrawItem> BuildUiDrawList(const World& world) {
  std::vector<const Canvas*> canvases;
  for (const auto& r : world.roots()) CollectCanvases(*r, canvases);
  // Must be stable: orders 1, 0, 1 found as A, B, C give B, A, C.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->m_SortOrder < b->m_SortOrder;
  });
  std::vector<UiDrawItem> items;
  std::vector<CanvasFrame> clips;
  for (const Canvas* canvas : canvases)
    CollectGraphics(canvas->gameObject(), *canvas, clips, items);
  return items;
}

std::array<glm::vec2, 4> ScreenCorners(const Canvas& canvas, const CanvasFrame& frame) {
  const UiRect& r = frame.local;
  const auto at = [&](float x, float y) { return CanvasToScreen(canvas, frame.ToCanvas({x, y})); };
  // A frame's y grows upwards, so max.y is the top edge.
  return {at(r.min.x, r.max.y), at(r.max.x, r.max.y), at(r.max.x, r.min.y), at(r.min.x, r.min.y)};
}

}  // namespace engine
