#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRef.h"

namespace engine {

// Owns the game's running tweens and advances them once per frame. Tweens that finish or are
// killed are released at the end of the Update that sees them end, never while callbacks run.
class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A new empty tween, first advanced by the next Update (also when made inside one). The
  // reference stays valid until the Update after the tween ends.
  Tween& Create();
  // A weak handle to a tween made by Create; an empty handle for any other tween.
  TweenRef Ref(Tween& tween);
  // Advances every tween on scaled or unscaled time as it asks. Callbacks may create and kill
  // tweens freely. A call made from inside a callback does nothing.
  void Update(float scaledDt, float unscaledDt);
  // Kills every tween bound to `owner` (the address the owner's shared pointer holds).
  void KillBoundTo(const void* owner, bool complete = false);
  // Tweens created by completion callbacks while this runs are left alive.
  void KillAll(bool complete = false);
  std::size_t ActiveCount() const;

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
  bool updating_ = false;
};

}  // namespace engine
