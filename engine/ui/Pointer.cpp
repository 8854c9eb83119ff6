#include "engine/ui/Pointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

namespace {

// The objects from just below the canvas down to `object`.
std::vector<const GameObject*> ChainBelow(const Canvas& canvas, const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o != &canvas.gameObject(); o = o->parent())
    chain.push_back(o);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

// How an object's turn shows on the flat canvas: its rotation seen from the front.
glm::mat2 TurnOnCanvas(const GameObject& o) {
  const glm::mat3 r = glm::mat3_cast(o.localRotation);
  return glm::mat2(glm::vec2(r[0]), glm::vec2(r[1]));
}

}  // namespace

std::optional<UiRect> RectInCanvas(const GameObject& object) {
  Canvas* canvas = CanvasOf(object);
  if (!canvas) return std::nullopt;
  const glm::vec2 size = canvas->Size();
  UiRect parentRect{-size * 0.5f, size * 0.5f};
  glm::vec2 origin(0.0f);
  glm::vec2 scale(1.0f);
  UiRect rect = parentRect;
  for (const GameObject* o : ChainBelow(*canvas, object)) {
    const glm::vec2 s = scale * glm::vec2(o->localScale);
    if (o->hasRect && o->rect.stretch) {
      // Fills its parent, scaled about the parent's centre.
      const glm::vec2 c = parentRect.Center();
      const glm::vec2 half = parentRect.Size() * 0.5f * glm::vec2(o->localScale);
      rect = UiRect{c - half, c + half};
      origin = c;
    } else {
      origin += glm::vec2(o->localPosition) * scale;
      if (o->hasRect) {
        const glm::vec2 extent = o->rect.size * s;
        rect = UiRect{origin - o->rect.pivot * extent, origin + (1.0f - o->rect.pivot) * extent};
      } else {
        rect = UiRect{origin, origin};
      }
    }
    scale = s;
    // Children of an object without a rectangle are laid out in the same space as it.
    if (o->hasRect) parentRect = rect;
  }
  return rect;
}

std::optional<CanvasFrame> FrameInCanvas(const GameObject& object) {
  Canvas* canvas = CanvasOf(object);
  if (!canvas) return std::nullopt;
  // The same layout as RectInCanvas, carried as a map from each object's own units to canvas
  // units, so that a turned object (a dial, a shape wheel) and its children are hit where they
  // are drawn.
  const glm::vec2 size = canvas->Size();
  CanvasFrame parentFrame{glm::mat2(1.0f), glm::vec2(0.0f), {-size * 0.5f, size * 0.5f}};
  CanvasFrame frame = parentFrame;
  glm::mat2 linear(1.0f);
  glm::vec2 origin(0.0f);
  for (const GameObject* o : ChainBelow(*canvas, object)) {
    const glm::mat2 own = TurnOnCanvas(*o) * glm::mat2(glm::vec2(o->localScale.x, 0.0f),
                                                       glm::vec2(0.0f, o->localScale.y));
    if (o->hasRect && o->rect.stretch) {
      // Fills its parent's rectangle, turned and scaled about the parent's centre.
      origin = parentFrame.ToCanvas(parentFrame.local.Center());
      linear = parentFrame.linear * own;
      const glm::vec2 half = parentFrame.local.Size() * 0.5f;
      frame = CanvasFrame{linear, origin, {-half, half}};
    } else {
      origin += linear * glm::vec2(o->localPosition);
      linear = linear * own;
      const glm::vec2 extent = o->hasRect ? o->rect.size : glm::vec2(0.0f);
      const glm::vec2 pivot = o->hasRect ? o->rect.pivot : glm::vec2(0.0f);
      frame = CanvasFrame{linear, origin, {-pivot * extent, (1.0f - pivot) * extent}};
    }
    if (o->hasRect) parentFrame = frame;
  }
  return frame;
}

bool CanvasFrame::Contains(const glm::vec2& p) const {
  const float det = glm::determinant(linear);
  if (std::abs(det) < 1e-6f) return false;  // scaled or turned flat: nothing to hit
  // A thousandth of a unit of slack: far below a pixel, far above the rounding of a point
  // aimed at an edge through the conversions between pixels and canvas units.
  constexpr float kEdgeSlack = 1e-3f;
  return local.Contains(glm::inverse(linear) * (p - origin), kEdgeSlack);
}

glm::vec2 CanvasToScreen(const Canvas& canvas, const glm::vec2& p) {
  const Device& d = canvas.gameObject().world().device();
  const float s = canvas.ScaleFactor();
  return glm::vec2(d.screenWidth * 0.5f + p.x * s, d.screenHeight * 0.5f - p.y * s);
}

glm::vec2 ScreenToCanvas(const Canvas& canvas, const glm::vec2& pixel) {
  const Device& d = canvas.gameObject().world().device();
  const float s = canvas.ScaleFactor();
  return glm::vec2((pixel.x - d.screenWidth * 0.5f) / s, (d.screenHeight * 0.5f - pixel.y) / s);
}

std::optional<glm::vec2> ScreenPointOf(const GameObject& object) {
  Canvas* canvas = CanvasOf(object);
  auto frame = FrameInCanvas(object);
  if (!canvas || !frame) return std::nullopt;
  return CanvasToScreen(*canvas, frame->ToCanvas(frame->local.Center()));
}

TapResult HitTest(const World& world, const glm::vec2& pixel) {
  TapResult result;
  const Device& d = world.device();
  if (pixel.x < 0 || pixel.y < 0 || pixel.x > d.screenWidth || pixel.y > d.screenHeight)
    return result;
  // The drawing order, walked from the top: the first hittable graphic under the point wins.
  const std::vector<UiDrawItem> items = BuildUiDrawList(world);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->m_RaycastTarget) continue;
    if (!it->Covers(ScreenToCanvas(*it->canvas, pixel))) continue;
    result.hit = it->object;
    for (GameObject* o = it->object; o; o = o->parent()) {
      if (auto* b = o->GetComponent<Button>(); b && b->enabled()) {
        result.button = b;
        break;
      }
      if (o == &it->canvas->gameObject()) break;
    }
    return result;
  }
  return result;
}

namespace {

template <class F>
void ForPointerHandlers(const TapResult& at, F&& call) {
  if (!at.button) return;
  for (const auto& c : at.button->gameObject().components())
    if (auto* handler = dynamic_cast<PointerHandler*>(c.get())) call(*handler);
}

}  // namespace

TapResult PointerDown(World& world, const glm::vec2& pixel) {
  TapResult result = HitTest(world, pixel);
  ForPointerHandlers(result, [](PointerHandler& h) { h.OnPointerDown(); });
  return result;
}

void PointerUp(const TapResult& down) {
  ForPointerHandlers(down, [](PointerHandler& h) { h.OnPointerUp(); });
}

TapResult TapAt(World& world, const glm::vec2& pixel) {
  TapResult result = PointerDown(world, pixel);
  if (!result.button) return result;
  // The press may destroy the button (a screen change): its object is checked before lifting.
  const ObjectRef object(&result.button->gameObject());
  result.pressed = result.button->Press();
  if (object) PointerUp(result);
  return result;
}

}  // namespace engine
