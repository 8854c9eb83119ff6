#include "engine/animation/MaterialTweens.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenerFactory.h"

namespace engine {

TweenerPtr MaterialFloatTweener(MeshRenderer& renderer, std::string property, float to,
                                float seconds) {
  MeshRenderer* r = &renderer;
  return TweenFloat([r, property] { return r->material().GetFloat(property); },
                    [r, property](float v) { r->material().SetFloat(property, v); }, to, seconds);
}

}  // namespace engine
