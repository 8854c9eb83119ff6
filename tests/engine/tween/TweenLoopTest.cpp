#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using tween_test::FramesUntilDone;
using tween_test::kFrame;
using tween_test::MoveTo;
using tween_test::StepFrames;

TEST(TweenLoopTest, RestartLoopsReplayFromTheFirstStartAndCompleteOnce) {
  float value = 0.0f;
  int callbacks = 0;
  int completions = 0;
  Tween tween;
  tween.AppendCallback([&] { ++callbacks; })
      .Append(MoveTo(value, 1.0f, 0.5f))
      .SetLoops(3)
      .OnComplete([&] { ++completions; });
  StepFrames(tween, 45);
  EXPECT_NEAR(value, 0.5f, 1e-4f);  // half-way through the second loop, starting from 0 again
  EXPECT_EQ(tween.CompletedLoops(), 1);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(FramesUntilDone(tween), 45);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(completions, 1);
}

TEST(TweenLoopTest, LeftoverCarriesFromLoopToLoop) {
  // Three loops of 0.51 s end at 1.53 s, frame 92; rounding each loop up would give 93.
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 1.0f, 0.51f)).SetLoops(3);
  EXPECT_EQ(FramesUntilDone(tween), 92);
}

TEST(TweenLoopTest, YoyoPlaysEveryOtherLoopBackwardsAlongTheSameCurve) {
  float value = 0.0f;
  Tween tween;
  TweenerPtr move = MoveTo(value, 1.0f, 0.5f);
  move->SetEase(Ease::InQuad);
  tween.Append(std::move(move)).SetLoops(2, LoopType::Yoyo);
  StepFrames(tween, 10);
  const float forwardAtTen = value;
  StepFrames(tween, 20);
  EXPECT_EQ(value, 1.0f);
  StepFrames(tween, 20);  // 10 frames short of the start on the way back
  EXPECT_NEAR(value, forwardAtTen, 1e-4f);
  EXPECT_EQ(FramesUntilDone(tween), 10);
  EXPECT_EQ(value, 0.0f);
}

TEST(TweenLoopTest, YoyoSequenceRetracesItsStepsInReverse) {
  glm::vec3 position(0.0f);
  std::vector<std::string> log;
  Tween tween;
  tween.AppendCallback([&] { log.push_back("begin"); })
      .Append(MoveTo(position, glm::vec3(1, 0, 0), 0.25f))
      .Append(MoveTo(position, glm::vec3(1, 1, 0), 0.25f))
      .AppendCallback([&] { log.push_back("end"); })
      .SetLoops(3, LoopType::Yoyo);
  StepFrames(tween, 30);
  EXPECT_EQ(position, glm::vec3(1, 1, 0));
  StepFrames(tween, 15);  // back down the second move only
  EXPECT_NEAR(position.x, 1.0f, 1e-5f);
  EXPECT_NEAR(position.y, 0.0f, 1e-5f);
  StepFrames(tween, 15);
  EXPECT_LT(glm::length(position), 1e-5f);  // back at the start, the third loop just begun
  EXPECT_EQ(FramesUntilDone(tween), 30);
  EXPECT_EQ(position, glm::vec3(1, 1, 0));
  // Callback steps fire whenever the timeline passes them, in either direction, and once at a
  // turn rather than once for each side of it.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST(TweenLoopTest, InfiniteLoopsRunUntilKilled) {
  float value = 0.0f;
  int completions = 0;
  Tween tween;
  tween.Append(MoveTo(value, 1.0f, 0.5f)).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    ++completions;
  });
  StepFrames(tween, 6000);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(tween.CompletedLoops(), 200);
  EXPECT_NEAR(tween.Elapsed(), 0.0f, 1e-4f);
  tween.Kill();
  EXPECT_FALSE(tween.Step(kFrame));
  EXPECT_EQ(completions, 0);
}

TEST(TweenLoopTest, ZeroLengthLoopsPlayOncePerFrameInsteadOfSpinning) {
  int calls = 0;
  Tween forever;
  forever.AppendCallback([&] { ++calls; }).SetLoops(-1);
  StepFrames(forever, 5);
  EXPECT_EQ(calls, 5);
  EXPECT_TRUE(forever.IsActive());

  int finiteCalls = 0;
  Tween finite;
  finite.AppendCallback([&] { ++finiteCalls; }).SetLoops(3);
  EXPECT_EQ(FramesUntilDone(finite), 3);
  EXPECT_EQ(finiteCalls, 3);
}

TEST(TweenLoopTest, ZeroLoopsPlaysOnce) {
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 1.0f, 0.5f)).SetLoops(0);
  EXPECT_EQ(FramesUntilDone(tween), 30);
}

TEST(TweenLoopTest, DelayComesOnlyBeforeTheFirstLoop) {
  float value = 0.0f;
  Tween tween;
  tween.SetDelay(0.5f).Append(MoveTo(value, 1.0f, 0.5f)).SetLoops(2);
  EXPECT_EQ(FramesUntilDone(tween), 90);
}

}  // namespace
}  // namespace engine
