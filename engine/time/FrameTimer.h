#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Decides how long each frame lasts. The headless player runs on the simulated timer (every
// frame exactly 1/60 s, so that every timing can be tested to the frame); a window runs on the
// real one.
class FrameTimer {
 public:
  virtual ~FrameTimer() = default;
  // The duration of the frame about to run, in seconds.
  virtual float NextFrameSeconds() = 0;
};

class SimulatedFrameTimer : public FrameTimer {
 public:
  explicit SimulatedFrameTimer(float frameSeconds = 1.0f / 60.0f) : frame_(frameSeconds) {}
  float NextFrameSeconds() override { return frame_; }

 private:
  float frame_;
};

// Measures the time since the previous frame on a steady clock. A long stall (a debugger, a
// suspended laptop) counts as at most `maxFrameSeconds`, so that timed sequences do not leap.
class RealFrameTimer : public FrameTimer {
 public:
  using Clock = std::chrono::steady_clock;
  explicit RealFrameTimer(float maxFrameSeconds = 0.1f,
                          std::function<Clock::time_point()> now = &Clock::now)
      : max_(maxFrameSeconds), now_(std::move(now)), last_(now_()) {}

  float NextFrameSeconds() override {
    const Clock::time_point t = now_();
    float dt = std::chrono::duration<float>(t - last_).count();
    last_ = t;
    if (dt < 0.0f) dt = 0.0f;
    return dt > max_ ? max_ : dt;
  }

 private:
  float max_;
  std::function<Clock::time_point()> now_;
  Clock::time_point last_;
};

}  // namespace engine
