/*
 * Builds tweeners from pairs of closures that read and write one field through a raw pointer, and
 * creates the tweens that can carry them. NewTweenOn binds a tween to the object's lifetime; its
 * overload with a property also claims that property, so a later claim ends the earlier tween.
 */
#include "engine/animation/ObjectTweens.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"

namespace engine {

TweenerPtr LocalMoveTweener(GameObject& object, const glm::vec3& to, float seconds) {
  GameObject* o = &object;
  return TweenVec3([o] { return o->localPosition; },
                   [o](const glm::vec3& v) { o->localPosition = v; }, to, seconds);
}

TweenerPtr LocalMoveYTweener(GameObject& object, float toY, float seconds) {
  GameObject* o = &object;
  // Only y is read and written, so x and z stay free for other code to change meanwhile.
  return TweenFloat([o] { return o->localPosition.y; }, [o](float y) { o->localPosition.y = y; },
                    toY, seconds);
}

TweenerPtr LocalRotateTweener(GameObject& object, const glm::vec3& toEuler, float seconds,
                              RotateMode mode) {
  GameObject* o = &object;
  return TweenRotation([o] { return o->localRotation; },
                       [o](const glm::quat& q) { o->localRotation = q; }, toEuler, seconds, mode);
}

// The punch group is keyed by the object and the address of its scale, so punches on the same
// scale share one.
TweenerPtr PunchScaleTweener(GameObject& object, const glm::vec3& punch, float seconds, int vibrato,
                             float elasticity) {
  GameObject* o = &object;
  return TweenPunch([o] { return o->localScale; }, [o](const glm::vec3& s) { o->localScale = s; },
                    punch, seconds, vibrato, elasticity,
                    object.world().tweens().PunchGroupOf(object.Self(), &object.localScale));
}

TweenerPtr ColorTweener(Graphic& graphic, const Color& to, float seconds) {
  Graphic* g = &graphic;
  return TweenColor([g] { return g->m_Color; }, [g](const Color& c) { g->m_Color = c; }, to,
                    seconds);
}

TweenerPtr FieldOfViewTweener(Camera& camera, float to, float seconds) {
  Camera* c = &camera;
  return TweenFloat([c] { return c->m_FieldOfView; }, [c](float f) { c->m_FieldOfView = f; }, to,
                    seconds);
}

Tween& NewTweenOn(GameObject& object) {
  return object.world().tweens().Create().BindTo(std::weak_ptr<const void>(object.Self()));
}

void ClaimProperty(Tween& tween, GameObject& object, ObjectProperty property) {
  // The slot is the object's address plus the property's number, so a claim on LocalScale leaves a
  // tween on LocalPosition alone.
  object.world().tweens().slots().Claim(&object, static_cast<std::uint32_t>(property), tween);
}

Tween& NewTweenOn(GameObject& object, ObjectProperty property) {
  Tween& tween = NewTweenOn(object);
  ClaimProperty(tween, object, property);
  return tween;
}

}  // namespace engine
