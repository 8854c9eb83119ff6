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
class CoroutineRunner {
 public:
  explicit CoroutineRunner(const FrameClock& clock) : clock_(clock) {}
  ~CoroutineRunner();
  CoroutineRunner(const CoroutineRunner&) = delete;
  CoroutineRunner& operator=(const CoroutineRunner&) = delete;

  // Runs the sequence up to its first wait; keeps it if it is not finished.
  void Start(Component* owner, Co co);
  // Resumes every sequence whose wait is over (sequences started during this call wait for the
  // next one).
  void Tick();
  // Ends every sequence of the owner, also one that is running now (it is freed when it yields).
  void StopOwner(const Component* owner);
  void StopAll();
  std::size_t Count() const { return entries_.size(); }
  const FrameClock& clock() const { return clock_; }

  // Waits shorter than this are treated as over, so that a wait of a float number of seconds
  // ends on the frame where the double clock reaches it.
  static constexpr double kTimeTolerance = 1e-4;

 private:
  struct Entry {
    const Component* owner;
    Co::Handle handle;
    bool cancelled;
  };
  bool Ready(const Co::promise_type& p) const;
  void Resume(std::size_t index);
  void Compact();

  const FrameClock& clock_;
  std::vector<Entry> entries_;
  bool ticking_ = false;
  Co::Handle running_{};
};

}  // namespace engine
