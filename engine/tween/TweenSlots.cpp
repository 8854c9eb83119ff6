#include "engine/tween/TweenSlots.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

void TweenSlots::Claim(const void* target, std::uint32_t property, Tween& tween) {
  // Slots whose tween has ended are reused, so the table stays as small as the number of
  // parts moving at once.
  Slot* free = nullptr;
  for (Slot& slot : slots_) {
    auto holder = slot.tween.lock();
    if (slot.target == target && slot.property == property) {
      if (holder && holder.get() != &tween && holder->IsActive()) holder->Kill(false);
      slot.tween = tween.weak_from_this();
      return;
    }
    if (!free && (!holder || !holder->IsActive())) free = &slot;
  }
  if (!free) free = &slots_.emplace_back();
  *free = Slot{target, property, tween.weak_from_this()};
}

Tween* TweenSlots::Holder(const void* target, std::uint32_t property) const {
  for (const Slot& slot : slots_) {
    if (slot.target != target || slot.property != property) continue;
    auto holder = slot.tween.lock();
    return holder && holder->IsActive() ? holder.get() : nullptr;
  }
  return nullptr;
}

}  // namespace engine
