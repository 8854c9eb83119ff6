/*
 * Checks that simulated frames are a constant 1/60 s and that real ones are clock differences with
 * an upper limit.
 */
#include "engine/time/FrameTimer.h"

#include <gtest/gtest.h>

namespace {

using Clock = engine::RealFrameTimer::Clock;

TEST(FrameTimer, SimulatedFramesAreAllTheSame) {
  engine::SimulatedFrameTimer timer;
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(timer.NextFrameSeconds(), 1.0f / 60.0f);
}

TEST(FrameTimer, RealFramesMeasureTheClockAndCapStalls) {
  Clock::time_point now{};
  // The timer reads now through the lambda, so moving now advances its clock without sleeping.
  engine::RealFrameTimer timer(0.1f, [&now] { return now; });
  now += std::chrono::milliseconds(16);
  EXPECT_NEAR(timer.NextFrameSeconds(), 0.016f, 1e-6f);
  now += std::chrono::seconds(5);  // a stall
  EXPECT_FLOAT_EQ(timer.NextFrameSeconds(), 0.1f);
  EXPECT_FLOAT_EQ(timer.NextFrameSeconds(), 0.0f);  // no time passed
}

}  // namespace
