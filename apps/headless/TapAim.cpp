/*
 * Works out whether a finger could tap or drag a scene object, and where, without sending any
 * press itself. Both aims run a ladder of checks (shown, on an enabled canvas, placed on the
 * screen, hit by the pointer) and stop at the first that fails, leaving its reason in failure. An
 * empty failure is what lands() reads as success, so each early return must set it. The order
 * matters, because later steps use the canvas, point or hit that an earlier one found to exist.
 */
#include "apps/headless/TapAim.h"

#include <cstdio>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerDrag.h"
#include "engine/ui/Slider.h"

namespace headless {
namespace {

// Formats with one decimal, so 12.34 and 5 give "(12.3, 5.0)"; snprintf cuts the text short rather
// than run past the buffer.
std::string PointText(const glm::vec2& p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(p.x),
                static_cast<double>(p.y));
  return buffer;
}

// Climbs the parent chain from hit until it meets target or runs out. A null hit skips the loop
// and gives false.
bool IsSelfOrBelow(const engine::GameObject* hit, const engine::GameObject& target) {
  for (const engine::GameObject* o = hit; o; o = o->parent())
    if (o == &target) return true;
  return false;
}

}  // namespace

TapAim AimTap(const engine::World& world, const engine::GameObject& target) {
  TapAim aim;
  const std::string path = target.Path();
  if (!target.activeInHierarchy()) {
    aim.failure = path + " is hidden";
    return aim;
  }
  const engine::Canvas* canvas = engine::CanvasOf(target);
  if (!canvas) {
    aim.failure = path + " is not on a canvas";
    return aim;
  }
  if (!canvas->enabled()) {
    aim.failure = "the canvas " + canvas->gameObject().Path() + " of " + path + " is switched off";
    return aim;
  }
  const auto point = engine::ScreenPointOf(target);
  if (!point) {
    aim.failure = path + " has no place on its canvas";
    return aim;
  }
  // Set before the remaining checks, so an aim that fails from here on still tells where the tap
  // would have gone.
  aim.point = *point;
  const engine::Device& device = world.device();
  if (point->x < 0.0f || point->y < 0.0f || point->x > static_cast<float>(device.screenWidth) ||
      point->y > static_cast<float>(device.screenHeight)) {
    aim.failure = path + " is off the screen: its centre is at " + PointText(*point) + " on a " +
                  std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight) +
                  " screen";
    return aim;
  }
  const engine::TapResult hit = engine::HitTest(world, *point);
  if (!hit.hit) {
    aim.failure = "nothing can be hit at " + PointText(*point) + ", the centre of " + path;
    return aim;
  }
  // The top-most graphic is often a child, such as a label, so descendants count as the object;
  // anything else on top is a cover.
  if (!IsSelfOrBelow(hit.hit, target)) {
    aim.failure = path + " is covered by " + hit.hit->Path() + " at " + PointText(*point);
    return aim;
  }
  // The button is not compared with target: it may sit on another object, which is why the
  // messages below name the button's own path.
  if (!hit.button) {
    aim.failure = "no button takes a tap on " + hit.hit->Path() + " at " + PointText(*point);
    return aim;
  }
  const std::string buttonPath = hit.button->gameObject().Path();
  if (!hit.button->m_Interactable) {
    aim.failure = "the button " + buttonPath + " is not interactable";
    return aim;
  }
  if (hit.button->m_Handler.empty()) {
    aim.failure = "the button " + buttonPath + " has no handler";
    return aim;
  }
  aim.button = hit.button;
  return aim;
}

DragAim AimDrag(const engine::World& world, const engine::GameObject& target, float from,
                float to) {
  DragAim aim;
  const std::string path = target.Path();
  if (!target.activeInHierarchy()) {
    aim.failure = path + " is hidden";
    return aim;
  }
  const engine::Canvas* canvas = engine::CanvasOf(target);
  if (!canvas || !canvas->enabled()) {
    aim.failure = path + " is not on a shown canvas";
    return aim;
  }
  const auto rect = engine::RectInCanvas(target);
  // Without a width, every fraction would fall on the same x and the drag would go nowhere.
  if (!rect || rect->Size().x <= 0.0f) {
    aim.failure = path + " has no width on its canvas";
    return aim;
  }
  // With a left edge at 100 and a width of 200, a fraction of 0.25 gives x = 150. Fractions are
  // not clamped: 1.2 gives 340, beyond the right edge.
  const auto at = [&](float f) {
    return engine::CanvasToScreen(*canvas,
                                  glm::vec2(rect->min.x + rect->Size().x * f, rect->Center().y));
  };
  aim.from = at(from);
  aim.to = at(to);
  const engine::Device& device = world.device();
  for (const glm::vec2& p : {aim.from, aim.to}) {
    if (p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(device.screenWidth) ||
        p.y > static_cast<float>(device.screenHeight)) {
      aim.failure = path + " reaches off the screen at " + PointText(p);
      return aim;
    }
  }
  // Only the start is hit-tested, the end just has to be on the screen. The hit supplies the path
  // for the messages below, while the slider comes from its own lookup.
  const engine::TapResult hit = engine::HitTest(world, aim.from);
  if (!hit.hit) {
    aim.failure = "nothing can be hit at " + PointText(aim.from) + " on " + path;
    return aim;
  }
  engine::Slider* slider = engine::PointerDrag::SliderAt(world, aim.from);
  if (!slider) {
    aim.failure = "no slider takes a finger on " + hit.hit->Path() + " at " + PointText(aim.from);
    return aim;
  }
  // Tested both ways: the slider may lie on or under the target, or the target may be a part of
  // the slider, such as its handle.
  if (!IsSelfOrBelow(&slider->gameObject(), target) &&
      !IsSelfOrBelow(&target, slider->gameObject())) {
    aim.failure = path + " is covered by " + hit.hit->Path() + " at " + PointText(aim.from);
    return aim;
  }
  if (!slider->m_Interactable) {
    aim.failure = "the slider " + slider->gameObject().Path() + " is not interactable";
    return aim;
  }
  return aim;
}

}  // namespace headless
