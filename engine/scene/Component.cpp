/*
 * Turns a component's enabled flag into its Awake, OnEnable and OnDisable calls, and hands
 * messages and coroutines to the world its object belongs to.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const {
  return object_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The world hears of the change even when an inactive object means no callback follows.
  if (object_) object_->world().UpdatesChanged();
  if (!object_ || destroyed_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    if (!awoken_) {
      // Set before the call, so that toggling enabled inside Awake cannot run it twice.
      awoken_ = true;
      Awake();
    }
    // Awake may have disabled this component, or already enabled it through a nested call.
    if (!IsActiveAndEnabled() || enableNotified_) return;
    enableNotified_ = true;
    OnEnable();
    if (!started_) world().QueueStart(*this);
  } else if (enableNotified_) {
    // OnDisable answers only an earlier OnEnable, keeping the two paired.
    enableNotified_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SendToTag(std::string_view tag, std::string_view message, const Arg& arg) const {
  world().SendToTag(tag, message, arg);
}
void Component::SendToAllTagged(std::string_view tag, std::string_view message,
                                const Arg& arg) const {
  world().SendToAllTagged(tag, message, arg);
}
void Component::SendTo(GameObject* target, std::string_view message, const Arg& arg) const {
  world().Send(target, message, arg);
}

void Component::StartCoroutine(Co co) {
  if (destroyed_) return;
  world().coroutines().Start(this, std::move(co));
}
void Component::StopAllCoroutines() {
  world().coroutines().StopOwner(this);
}

}  // namespace engine
