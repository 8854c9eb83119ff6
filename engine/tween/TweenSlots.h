#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Tween;

// Which tween drives one property of one target. Claiming a slot for a new tween kills the
// tween that held it before, where it stands and without callbacks, so that two moves of one
// part never fight over it: the new one starts from wherever the old one left the part.
class TweenSlots {
 public:
  void Claim(const void* target, std::uint32_t property, Tween& tween);
  // The tween that holds the slot now, if it is still running.
  Tween* Holder(const void* target, std::uint32_t property) const;

 private:
  struct Slot {
    const void* target = nullptr;
    std::uint32_t property = 0;
    std::weak_ptr<Tween> tween;
  };
  std::vector<Slot> slots_;
};

}  // namespace engine
