#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/TweenSlots.h"

namespace engine {

struct PunchGroup;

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
  // The group that punches of the value at `target`, a part of `owner`, share while any of them
  // lives, so that punches begun while others run return the value to where it was before all
  // of them. A later owner at the same address gets a group of its own.
  std::shared_ptr<PunchGroup> PunchGroupOf(const std::shared_ptr<const void>& owner,
                                           const void* target);
  // Which tween drives which property of which target (see TweenSlots).
  TweenSlots& slots() { return slots_; }

 private:
  struct PunchGroupEntry {
    std::weak_ptr<const void> owner;
    std::weak_ptr<PunchGroup> group;
  };
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::unordered_map<const void*, PunchGroupEntry> punchGroups_;
  bool updating_ = false;
  TweenSlots slots_;
};

}  // namespace engine
