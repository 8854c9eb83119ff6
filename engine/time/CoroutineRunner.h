#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/Coroutine.h"

namespace engine {

class Component;

// Clock readings a runner needs to decide when a wait is over.
struct FrameClock {
  double time = 0.0;      // scaled seconds since launch
  double realTime = 0.0;  // unscaled seconds since launch
  std::int64_t frame = 0;
};

// Resumes the timed sequences of every component once a frame, after the updates.
//
// A sequence whose owner is not running (the world's answer: hidden or disabled) is held: it is
// not resumed, its condition is not tested, and its timed waits stand still, so that it goes on
// where it was once its owner is shown again. What the owner shows therefore never appears while
// the owner is hidden.
class CoroutineRunner {
 public:
  using OwnerRuns = bool (*)(const Component& owner);

  // Without `ownerRuns` every sequence runs whatever its owner's state.
  explicit CoroutineRunner(const FrameClock& clock, OwnerRuns ownerRuns = nullptr)
      : clock_(clock),
        ownerRuns_(ownerRuns),
        heldTime_(clock.time),
        heldRealTime_(clock.realTime),
        heldFrame_(clock.frame) {}
  ~CoroutineRunner();
  CoroutineRunner(const CoroutineRunner&) = delete;
  CoroutineRunner& operator=(const CoroutineRunner&) = delete;

  // Runs the sequence up to its first wait, whatever the owner's state; keeps it if it is not
  // finished.
  void Start(Component* owner, Co co);
  // Resumes every sequence whose wait is over and whose owner runs (sequences started during
  // this call wait for the next one); holds the waits of the others.
  void Tick();
  // Ends every sequence of the owner, with the sequences they await, also one that is running
  // now (it is freed when it yields, and nothing of it runs after that).
  void StopOwner(const Component* owner);
  void StopAll();
  // Started sequences that have not ended (a sequence with those it awaits counts once).
  std::size_t Count() const { return entries_.size(); }
  const FrameClock& clock() const { return clock_; }

  // Waits shorter than this are treated as over, so that a wait of a float number of seconds
  // ends on the frame where the double clock reaches it.
  static constexpr double kTimeTolerance = 1e-4;

 private:
  struct Entry {
    const Component* owner;
    Co::Handle root;  // the sequence that was started
    Co::Handle leaf;  // the one that waits now: root, or the innermost sequence it awaits
    bool cancelled;
  };
  bool Ready(const Co::promise_type& p) const;
  void Resume(std::size_t index);
  void Compact();

  const FrameClock& clock_;
  OwnerRuns ownerRuns_;
  // The clock at the previous Tick: a held wait is pushed back by the time passed since.
  double heldTime_;
  double heldRealTime_;
  std::int64_t heldFrame_;
  std::vector<Entry> entries_;
  bool ticking_ = false;
  Co::Handle running_{};
};

}  // namespace engine
