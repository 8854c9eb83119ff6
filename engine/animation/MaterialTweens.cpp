/*
 * Builds a float tween whose getter and setter look the mesh renderer up again through an object
 * handle each time they run.
 */
#include "engine/animation/MaterialTweens.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenerFactory.h"

namespace engine {

TweenerPtr MaterialFloatTweener(MeshRenderer& renderer, std::string property, float to,
                                float seconds) {
  ObjectRef object(&renderer.gameObject());
  const auto find = [object]() -> MeshRenderer* {
    return object ? object->GetComponent<MeshRenderer>() : nullptr;
  };
  return TweenFloat(
      [find, property, to] {
        // Without a renderer the start value is the target itself, so the tween has no distance to
        // cover.
        MeshRenderer* r = find();
        return r ? r->material().GetFloat(property, to) : to;
      },
      [find, property](float v) {
        if (MeshRenderer* r = find()) r->material().SetFloat(property, v);
      },
      to, seconds);
}

}  // namespace engine
