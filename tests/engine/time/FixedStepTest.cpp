/*
 * Checks that a fixed-step clock turns uneven real durations into whole 1/60 s frames. Short
 * sequences are compared count by count, and a minute-long run shows that the fractions carried
 * between calls add up without drift.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/FixedStep.h"

namespace engine {
namespace {

// Frames run after each of a sequence of real frame durations.
std::vector<int> FramesRun(FixedStep step, const std::vector<double>& durations) {
  // One stepper serves the whole sequence, so remainders carry: 1.5 f runs one frame and leaves
  // 0.5 f, and the next 1.5 f then runs two.
  std::vector<int> frames;
  for (double d : durations) frames.push_back(step.Advance(d));
  return frames;
}

TEST(FixedStepTest, RealTimeBecomesWholeFramesWithoutDrift) {
  const double f = 1.0 / 60.0;
  struct Case {
    const char* what;
    std::vector<double> durations;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {"a 60 Hz display runs one frame each", {f, f, f, f}, {1, 1, 1, 1}},
      {"a 30 Hz display runs two", {2 * f, 2 * f}, {2, 2}},
      {"a 120 Hz display runs one every other", {f / 2, f / 2, f / 2, f / 2}, {0, 1, 0, 1}},
      {"a late frame is caught up on the next", {1.5 * f, 1.5 * f}, {1, 2}},
      {"a stall runs at most four and drops the rest", {1.0, f}, {4, 1}},
      {"time going backwards runs nothing", {-1.0, f}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FramesRun(FixedStep{}, c.durations), c.frames);
  }
}

TEST(FixedStepTest, AMinuteAt144HzRunsExactlyAMinuteOfFrames) {
  FixedStep step;
  long frames = 0;
  for (int i = 0; i < 144 * 60; ++i) frames += step.Advance(1.0 / 144.0);
  // 8640 steps of 1/144 s make 60 s, or 3600 frames; rounding may leave the last one pending.
  EXPECT_NEAR(frames, 3600, 1);
}

}  // namespace
}  // namespace engine
