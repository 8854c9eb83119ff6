#include "engine/ui/TapGesture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

void TapGesture::Press(const World& world, const glm::vec2& pixel) {
  const TapResult under = HitTest(world, pixel);
  pressed_ = ObjectRef(under.button ? &under.button->gameObject() : nullptr);
  down_ = true;
}

TapResult TapGesture::Release(World& world, const glm::vec2& pixel) {
  const bool wasDown = std::exchange(down_, false);
  GameObject* pressed = pressed_.get();
  pressed_ = ObjectRef();
  TapResult under = HitTest(world, pixel);
  if (!wasDown || !pressed || !under.button || &under.button->gameObject() != pressed) return {};
  under.pressed = under.button->Press();
  return under;
}

}  // namespace engine
