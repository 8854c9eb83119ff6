#include "engine/ui/TapGesture.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

void TapGesture::Press(World& world, const glm::vec2& pixel) {
  down_ = PointerDown(world, pixel);
  pressed_ = ObjectRef(down_.button ? &down_.button->gameObject() : nullptr);
  isDown_ = true;
}

TapResult TapGesture::Release(World& world, const glm::vec2& pixel) {
  const bool wasDown = std::exchange(isDown_, false);
  GameObject* pressed = pressed_.get();
  pressed_ = ObjectRef();
  if (!wasDown || !pressed) return {};
  // The finger comes up from the button it went down on, wherever it is now.
  PointerUp(down_);
  TapResult under = HitTest(world, pixel);
  if (!under.button || &under.button->gameObject() != pressed) return {};
  under.pressed = under.button->Press();
  return under;
}

}  // namespace engine
