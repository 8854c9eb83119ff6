/*
 * Builds tweeners for an object's rotation and a material's colour. The rotations hold a raw
 * object pointer, so their tween must not outlive the object; the colour looks its renderer up on
 * each access.
 */
#include "engine/animation/PoseTweens.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/WorldPose.h"

namespace engine {

TweenerPtr WorldRotateTweener(GameObject& object, const glm::vec3& toWorldEuler, float seconds) {
  GameObject* o = &object;
  return TweenRotation([o] { return WorldRotation(*o); },
                       [o](const glm::quat& q) { SetWorldRotation(*o, q); }, toWorldEuler, seconds);
}

TweenerPtr TurnAboutOwnAxisTweener(GameObject& object, int axis, float degrees, float seconds) {
  GameObject* o = &object;
  glm::vec3 unit(0.0f);
  // An axis outside 0 to 2 falls back to z.
  unit[axis < 0 || axis > 2 ? 2 : axis] = 1.0f;
  auto start = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
  return TweenFloat(
      [o, start] {
        *start = o->localRotation;
        // The getter stores the start rotation and reports angle 0, so the tween runs over plain
        // degrees: 360 makes a full turn, which a shortest-way rotation would not.
        return 0.0f;
      },
      [o, start, unit](float angle) {
        // Each angle is applied to the stored start, so rounding does not build up over frames.
        o->localRotation = glm::normalize(*start * glm::angleAxis(glm::radians(angle), unit));
      },
      degrees, seconds);
}

TweenerPtr MaterialColorTweener(MeshRenderer& renderer, const Color& to, float seconds) {
  ObjectRef owner(&renderer.gameObject());
  auto find = [owner]() -> MeshRenderer* {
    GameObject* o = owner.get();
    return o ? o->GetComponent<MeshRenderer>() : nullptr;
  };
  return TweenColor(
      [find] {
        MeshRenderer* r = find();
        return r ? r->material().color : Color::White();
      },
      [find](const Color& c) {
        if (MeshRenderer* r = find()) r->material().color = c;
      },
      to, seconds);
}

}  // namespace engine
