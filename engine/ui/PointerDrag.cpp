/*
 * Turns a held finger into slider values. A press hit-tests for a slider and keeps a reference to
 * its object; each later step resolves that reference again before mapping the pixel to a fraction
 * of the slider's width. Move and Up change nothing unless Down grabbed a slider first.
 */
#include "engine/ui/PointerDrag.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"

namespace engine {

Slider* PointerDrag::SliderAt(const World& world, const glm::vec2& pixel) {
  const TapResult hit = HitTest(world, pixel);
  for (GameObject* o = hit.hit; o; o = o->parent()) {
    if (auto* slider = o->GetComponent<Slider>(); slider && slider->enabled()) return slider;
    // Checked after the slider lookup, so a slider on the canvas object itself still counts but
    // none above it does.
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

Slider* PointerDrag::held() const {
  GameObject* object = held_.get();
  if (!object) return nullptr;
  auto* slider = object->GetComponent<Slider>();
  return slider && slider->IsActiveAndEnabled() ? slider : nullptr;
}

bool PointerDrag::Down(World& world, const glm::vec2& pixel) {
  // Cleared first, so a press that grabs nothing also ends an earlier hold.
  held_ = ObjectRef();
  Slider* slider = SliderAt(world, pixel);
  if (!slider || !slider->m_Interactable) return false;
  held_ = ObjectRef(&slider->gameObject());
  Follow(world, pixel);
  return true;
}

void PointerDrag::Move(World& world, const glm::vec2& pixel) {
  Follow(world, pixel);
}

void PointerDrag::Up(World& world, const glm::vec2& pixel) {
  // The release point sets the value one last time; this must precede the clearing, since Follow
  // works through held_.
  Follow(world, pixel);
  held_ = ObjectRef();
}

void PointerDrag::Follow(World&, const glm::vec2& pixel) {
  Slider* slider = held();
  if (!slider || !slider->m_Interactable) return;
  const GameObject& object = slider->gameObject();
  Canvas* canvas = CanvasOf(object);
  const auto rect = RectInCanvas(object);
  if (!canvas || !rect || rect->Size().x <= 0.0f) return;
  const glm::vec2 p = ScreenToCanvas(*canvas, pixel);
  // The fraction may leave 0..1, and ValueAt clamps it: a rectangle from 100 to 300 with p.x at
  // 350 gives 1.25, taken as 1.
  slider->SetValue(slider->ValueAt((p.x - rect->min.x) / rect->Size().x));
}

}  // namespace engine
