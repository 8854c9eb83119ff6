#pragma once

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/IntervalTweener.h"
#include "engine/tween/Tweener.h"

namespace game::room {

// The tweener `make` builds for the part, or a wait of the same length when the room lacks the
// part (already logged when the part was looked up), so that a story step keeps its timing and
// still reaches its sounds, events and screen move.
template <class Make>
engine::TweenerPtr PartOrWait(const engine::ObjectRef& part, float seconds, Make&& make) {
  if (engine::GameObject* object = part.get()) return std::forward<Make>(make)(*object);
  return std::make_unique<engine::IntervalTweener>(seconds);
}

}  // namespace game::room
