#include "engine/ui/Pointer.h"

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

std::optional<UiRect> RectInCanvas(const GameObject& object) {
  Canvas* canvas = CanvasOf(object);
  if (!canvas) return std::nullopt;
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o != &canvas->gameObject(); o = o->parent())
    chain.push_back(o);
  std::reverse(chain.begin(), chain.end());
  const glm::vec2 size = canvas->Size();
  UiRect parentRect{-size * 0.5f, size * 0.5f};
  glm::vec2 origin(0.0f);
  glm::vec2 scale(1.0f);
  UiRect rect = parentRect;
  for (const GameObject* o : chain) {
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
  auto rect = RectInCanvas(object);
  if (!canvas || !rect) return std::nullopt;
  return CanvasToScreen(*canvas, rect->Center());
}

namespace {

void CollectCanvases(const GameObject& o, std::vector<Canvas*>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  if (auto* c = o.GetComponent<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;  // a canvas inside a canvas is part of the outer one
  }
  for (const auto& child : o.children()) CollectCanvases(*child, out);
}

GameObject* HitIn(GameObject& o, const Canvas& canvas, const glm::vec2& p) {
  if (!o.activeSelf() || o.destroyed()) return nullptr;
  // A mask clips what lies below it: outside its rectangle nothing of it can be hit.
  if (auto* mask = o.GetComponent<RectMask>(); mask && mask->enabled()) {
    if (auto r = RectInCanvas(o); r && !r->Contains(p)) return nullptr;
  }
  const auto& children = o.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* h = HitIn(**it, canvas, p)) return h;
  for (const auto& c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->enabled() || !g->m_RaycastTarget) continue;
    if (auto r = RectInCanvas(o); r && r->Contains(p)) return &o;
  }
  return nullptr;
}

}  // namespace

TapResult HitTest(const World& world, const glm::vec2& pixel) {
  TapResult result;
  const Device& d = world.device();
  if (pixel.x < 0 || pixel.y < 0 || pixel.x > d.screenWidth || pixel.y > d.screenHeight)
    return result;
  std::vector<Canvas*> canvases;
  for (const auto& r : world.roots()) CollectCanvases(*r, canvases);
  // Higher sort order on top; among equals, the later one is drawn last and so on top.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->m_SortOrder > b->m_SortOrder;
  });
  std::vector<Canvas*> ordered;
  for (std::size_t i = 0; i < canvases.size();) {
    std::size_t j = i;
    while (j < canvases.size() && canvases[j]->m_SortOrder == canvases[i]->m_SortOrder) ++j;
    for (std::size_t k = j; k > i; --k) ordered.push_back(canvases[k - 1]);
    i = j;
  }
  for (Canvas* canvas : ordered) {
    const glm::vec2 p = ScreenToCanvas(*canvas, pixel);
    if (GameObject* hit = HitIn(canvas->gameObject(), *canvas, p)) {
      result.hit = hit;
      for (GameObject* o = hit; o; o = o->parent()) {
        if (auto* b = o->GetComponent<Button>(); b && b->enabled()) {
          result.button = b;
          break;
        }
        if (o == &canvas->gameObject()) break;
      }
      return result;
    }
  }
  return result;
}

TapResult TapAt(World& world, const glm::vec2& pixel) {
  TapResult result = HitTest(world, pixel);
  if (result.button) result.pressed = result.button->Press();
  return result;
}

}  // namespace engine
