#pragma once

#include <algorithm>

namespace engine {

// Turns real time into whole game frames of a fixed length, so that a window runs exactly the
// frames the simulated clock runs: real time is accumulated, every full frame in it is run, and
// when the window fell far behind (a stall, a slow machine) at most `maxFrames` are run at once
// and the rest of the backlog is dropped rather than run in a burst.
class FixedStep {
 public:
  explicit FixedStep(double frameSeconds = 1.0 / 60.0, int maxFrames = 4)
      : frame_(frameSeconds), max_(maxFrames) {}

  // The number of frames to run now, after `realSeconds` have passed.
  int Advance(double realSeconds) {
    backlog_ += std::max(realSeconds, 0.0);
    // A hair under a frame counts as one, so that a display at exactly the frame rate does not
    // drift into skipping a frame now and then.
    int frames = static_cast<int>((backlog_ + frame_ * 1e-3) / frame_);
    if (frames > max_) {
      frames = max_;
      backlog_ = 0.0;
      return frames;
    }
    backlog_ = std::max(backlog_ - frames * frame_, 0.0);
    return frames;
  }

 private:
  double frame_;
  int max_;
  double backlog_ = 0.0;
};

}  // namespace engine
