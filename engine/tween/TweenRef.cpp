/*
 * Locks the weak pointer for the length of each forwarded call, so the tween outlives any callback
 * the call runs.
 */
#include "engine/tween/TweenRef.h"

namespace engine {

void TweenRef::Kill(bool complete) {
  if (const std::shared_ptr<Tween> tween = tween_.lock()) tween->Kill(complete);
}

bool TweenRef::IsActive() const {
  const std::shared_ptr<Tween> tween = tween_.lock();
  return tween && tween->IsActive();
}

void TweenRef::Pause() {
  if (const std::shared_ptr<Tween> tween = tween_.lock()) tween->Pause();
}

void TweenRef::Play() {
  if (const std::shared_ptr<Tween> tween = tween_.lock()) tween->Play();
}

void TweenRef::Restart() {
  if (const std::shared_ptr<Tween> tween = tween_.lock()) tween->Restart();
}

Tween* TweenRef::Get() const {
  // The temporary lock ends here, so the returned pointer does not keep the tween alive.
  return tween_.lock().get();
}

}  // namespace engine
