/*
 * Steps tweens by hand with made-up frame times and checks when the parts of a timeline begin and
 * end, and what the animated values hold at that moment. A tween behaves as a list of steps:
 * Append opens a new step, Join adds to the latest one, and a step lasts as long as its longest
 * member. At 60 Hz the expected frame counts are seconds times 60, rounded up once over the whole
 * timeline and not per step. Tweeners write to locals through captured references, so those locals
 * must outlive the stepping.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenerFactory.h"

namespace engine {
namespace {

using tween_test::FramesUntilDone;
using tween_test::kFrame;
using tween_test::MoveTo;
using tween_test::StepFrames;

// The finishing frame is seconds times 60, rounded up: 0.81 s is 48.6 frames, so 49, and 0.001 s
// still takes 1.
struct FrameCase {
  float seconds;
  int lastFrame;
};

class SingleMoveFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SingleMoveFrames, CompletesOnTheFrameItsDurationEnds) {
  const FrameCase& c = GetParam();
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 10.0f, c.seconds));
  // For a lastFrame of 1 this steps zero times, so the two checks below then see a tween that has
  // not been stepped yet.
  StepFrames(tween, c.lastFrame - 1);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_LT(value, 10.0f);
  EXPECT_FALSE(tween.Step(kFrame));
  EXPECT_EQ(value, 10.0f);  // the target exactly, not a float-rounded neighbour
}

// Durations such as 0.8, 0.1 and 0.3 have no exact float form, so they show whether accumulated
// rounding costs an extra frame.
INSTANTIATE_TEST_SUITE_P(Durations, SingleMoveFrames,
                         ::testing::Values(FrameCase{0.8f, 48}, FrameCase{0.1f, 6},
                                           FrameCase{0.3f, 18}, FrameCase{0.5f, 30},
                                           FrameCase{1.0f, 60}, FrameCase{2.0f, 120},
                                           FrameCase{0.81f, 49}, FrameCase{0.001f, 1}));

TEST(TweenTimingTest, FramesARoundingErrorShortStillEndOnTime) {
  // A clock that derives dt from differences of float timestamps may hand out frames a hair
  // shorter than 1/60 s; 48 of them sum to just under 0.8 s and must still end the move.
  const float shortFrame = std::nextafter(kFrame, 0.0f);
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 1.0f, 0.8f));
  // The step that finishes returns false and is not counted by the loop, hence the + 1 in the
  // check.
  int frames = 0;
  while (tween.Step(shortFrame)) ++frames;
  EXPECT_EQ(frames + 1, 48);
}

TEST(TweenTimingTest, LinearMoveIsHalfWayAtHalfTime) {
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 10.0f, 0.8f));
  // 24 frames are 0.4 s, half of 0.8 s.
  StepFrames(tween, 24);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_NEAR(tween.Elapsed(), 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(tween.Duration(), 0.8f);
}

TEST(TweenTimingTest, LeftoverTimeCarriesIntoTheNextStep) {
  // 0.51 s ends 0.6 of the way into frame 31; that remainder belongs to the second move, so the
  // whole ends at 0.8 s (frame 48) and not a frame late.
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 1.0f, 0.51f)).Append(MoveTo(value, 2.0f, 0.29f));
  StepFrames(tween, 31);
  // 31 frames are 0.51667 s, so 0.00667 s carries over; divided by 0.29 s that is 0.023 of the
  // second move, giving a value near 1.023.
  const float carried = 31 * kFrame - 0.51f;
  EXPECT_NEAR(value, 1.0f + carried / 0.29f, 1e-4f);
  EXPECT_EQ(FramesUntilDone(tween), 48 - 31);
  EXPECT_EQ(value, 2.0f);
}

TEST(TweenTimingTest, LeftoverCarriesWithCoarseFrames) {
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 1.0f, 0.5f)).Append(MoveTo(value, 2.0f, 0.3f));
  // The first move ends halfway through the third step, leaving 0.1 s, a third of the second move.
  // The fourth step reaches 0.8 s, the full length.
  EXPECT_TRUE(tween.Step(0.2f));
  EXPECT_TRUE(tween.Step(0.2f));
  EXPECT_TRUE(tween.Step(0.2f));  // 0.6 s: 0.1 s into the second move
  EXPECT_NEAR(value, 1.0f + 1.0f / 3.0f, 1e-5f);
  EXPECT_FALSE(tween.Step(0.2f));
  EXPECT_EQ(value, 2.0f);
}

TEST(TweenTimingTest, OneHugeFramePlaysTheWholeSequenceInOrder) {
  float value = 0.0f;
  std::vector<float> seenAtCallback;
  Tween tween;
  // The callbacks record the value as they run. If the step jumped straight to the final state,
  // both would see 3 instead of 1 and then 3.
  tween.Append(MoveTo(value, 1.0f, 0.5f))
      .AppendCallback([&] { seenAtCallback.push_back(value); })
      .Append(MoveTo(value, 3.0f, 0.5f))
      .AppendCallback([&] { seenAtCallback.push_back(value); });
  EXPECT_FALSE(tween.Step(10.0f));
  EXPECT_EQ(seenAtCallback, (std::vector<float>{1.0f, 3.0f}));
}

TEST(TweenTimingTest, JoinedTweenersRunTogetherAndTheStepLastsAsLongAsTheLongest) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  Tween tween;
  // The first step lasts 48 frames because of b, and c adds 12 more, so the whole takes 60.
  tween.Append(MoveTo(a, 1.0f, 0.5f)).Join(MoveTo(b, 1.0f, 0.8f)).Append(MoveTo(c, 1.0f, 0.2f));
  StepFrames(tween, 15);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_NEAR(b, 15.0f / 48.0f, 1e-4f);
  StepFrames(tween, 15);
  EXPECT_EQ(a, 1.0f);  // the shorter tweener has ended; the step has not
  EXPECT_LT(b, 1.0f);
  EXPECT_EQ(c, 0.0f);
  StepFrames(tween, 18);
  EXPECT_EQ(b, 1.0f);
  EXPECT_NEAR(c, 0.0f, 1e-5f);  // just begun
  EXPECT_EQ(FramesUntilDone(tween), 12);
  EXPECT_EQ(c, 1.0f);
}

TEST(TweenTimingTest, JoinOnAnEmptyTweenOpensTheFirstStep) {
  float value = 0.0f;
  Tween tween;
  // With no step to join, Join has to behave like Append.
  tween.Join(MoveTo(value, 1.0f, 0.5f));
  EXPECT_EQ(FramesUntilDone(tween), 30);
  EXPECT_EQ(value, 1.0f);
}

TEST(TweenTimingTest, StartValueIsReadWhenTheStepBeginsNotWhenCreated) {
  float value = 0.0f;
  Tween tween;
  // The interval takes 15 frames and the move 30. From a start of 6, halfway to 10 is 8; a start
  // read at creation would have given 5.
  tween.AppendInterval(0.25f).Append(MoveTo(value, 10.0f, 0.5f));
  StepFrames(tween, 10);
  value = 6.0f;  // moved by someone else during the interval
  StepFrames(tween, 5);
  EXPECT_NEAR(value, 6.0f, 1e-5f);  // interval over, move just begun from the new value
  StepFrames(tween, 15);
  EXPECT_NEAR(value, 8.0f, 1e-4f);
  EXPECT_EQ(FramesUntilDone(tween), 15);
  EXPECT_EQ(value, 10.0f);
}

TEST(TweenTimingTest, DelayHoldsEverythingBackIncludingTheStartRead) {
  float value = 0.0f;
  int starts = 0;
  int updates = 0;
  Tween tween;
  // The delay takes 30 frames and the move 18, so the tween ends on frame 48.
  tween.Append(MoveTo(value, 1.0f, 0.3f)).SetDelay(0.5f).OnStart([&] { ++starts; }).OnUpdate([&] {
    ++updates;
  });
  EXPECT_FLOAT_EQ(tween.Duration(), 0.8f);
  StepFrames(tween, 29);
  // Written one frame before the delay ends, so the start read on frame 30 must pick it up.
  value = 0.4f;
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(updates, 0);
  StepFrames(tween, 1);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(value, 0.4f, 1e-5f);
  EXPECT_EQ(FramesUntilDone(tween), 18);
  EXPECT_EQ(starts, 1);
  // Frame 30, which ends the delay, already counts as an update; the 18 frames of the move make
  // 19.
  EXPECT_EQ(updates, 19);
  EXPECT_EQ(value, 1.0f);
}

TEST(TweenTimingTest, DelayEndingMidFrameCarriesIntoTheFirstStep) {
  float value = 0.0f;
  Tween tween;
  // The delay is 12.6 frames and the move 35.4. Rounded up separately they would take 13 + 36 = 49
  // frames; carried over they take 48.
  tween.SetDelay(0.21f).Append(MoveTo(value, 1.0f, 0.59f));
  EXPECT_EQ(FramesUntilDone(tween), 48);
}

TEST(TweenTimingTest, IntervalsTakeTheirTimeBetweenSteps) {
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 1.0f, 0.25f)).AppendInterval(0.5f).Append(MoveTo(value, 2.0f, 0.25f));
  EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
  // Frame 44 is still inside the interval, which ends on frame 45; frame 46 is the first to move
  // the value again.
  StepFrames(tween, 44);
  EXPECT_EQ(value, 1.0f);
  StepFrames(tween, 2);
  EXPECT_GT(value, 1.0f);
  EXPECT_EQ(FramesUntilDone(tween), 14);
}

TEST(TweenTimingTest, CallbacksRunInTimelineOrderOnTheirFrames) {
  float value = 0.0f;
  int frame = 0;
  std::vector<std::string> log;
  // Copies the text but refers to the frame counter, so the number logged is the frame on which
  // the callback runs, not the one on which it was built.
  auto note = [&](const std::string& what) {
    return [&log, &frame, what] { log.push_back(what + "@" + std::to_string(frame)); };
  };
  Tween tween;
  tween.AppendCallback(note("first"))
      .Append(MoveTo(value, 1.0f, 0.5f))
      .JoinCallback(note("joined"))
      .AppendCallback(note("after-move"))
      .AppendInterval(0.25f)
      .AppendCallback(note("last"))
      .OnStart(note("start"))
      .OnComplete(note("complete"));
  while (tween.IsActive()) {
    // Counted before the step, so that callbacks in the first step log frame 1.
    ++frame;
    tween.Step(kFrame);
  }
  // A joined callback fires when its step begins, not when the move beside it ends, hence
  // joined@1. OnStart comes before the first callback and OnComplete after the last, even on the
  // same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"start@1", "first@1", "joined@1", "after-move@30",
                                           "last@45", "complete@45"}));
}

TEST(TweenTimingTest, ZeroDurationTweenerSetsItsEndValueAsSoonAsItsStepBegins) {
  float value = 0.0f;
  float seenByCallback = -1.0f;
  Tween tween;
  tween.AppendInterval(0.1f)
      .Append(MoveTo(value, 5.0f, 0.0f))
      .JoinCallback([&] { seenByCallback = value; })
      .AppendInterval(0.1f);
  // The interval lasts 6 frames, so frame 5 must leave the value alone. On frame 6 the tweener
  // writes 5 before the callback joined after it reads the value.
  StepFrames(tween, 5);
  EXPECT_EQ(value, 0.0f);
  StepFrames(tween, 1);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(seenByCallback, 5.0f);
}

TEST(TweenTimingTest, EmptyTweenActsAsATimerForItsDelay) {
  int completed = 0;
  Tween tween;
  tween.SetDelay(0.5f).OnComplete([&] { ++completed; });
  EXPECT_EQ(FramesUntilDone(tween), 30);
  EXPECT_EQ(completed, 1);
}

TEST(TweenTimingTest, NegativeOrNaNFramesDoNotMoveTheTween) {
  float value = 0.0f;
  Tween tween;
  tween.Append(MoveTo(value, 1.0f, 0.5f));
  StepFrames(tween, 15);
  const float halfWay = value;
  // Both calls still return true, since the tween is unfinished. The 15 frames left afterwards
  // show that its clock did not move either.
  EXPECT_TRUE(tween.Step(-1.0f));
  EXPECT_TRUE(tween.Step(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(value, halfWay);
  EXPECT_EQ(FramesUntilDone(tween), 15);
}

TEST(TweenTimingTest, TweenEaseFillsInOnlyWhereNoEaseWasChosen) {
  float defaulted = 0.0f;
  float chosen = 0.0f;
  float filled = 0.0f;
  float added = 0.0f;
  // Leaves the ease unset, unlike MoveTo, which picks Linear and would hide the default.
  auto move = [](float& v) {
    return TweenFloat([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
  };
  Tween plain;
  plain.Append(move(defaulted));
  Tween eased;
  TweenerPtr own = move(chosen);
  own->SetEase(Ease::InQuad);
  // Order matters: SetEase reaches the tweeners already in the tween but spares the one with its
  // own ease. At half time InQuad gives 0.5 * 0.5 = 0.25 and Linear 0.5.
  eased.Append(std::move(own)).Join(move(filled)).SetEase(Ease::Linear).Join(move(added));
  StepFrames(plain, 30);
  StepFrames(eased, 30);
  EXPECT_NEAR(defaulted, EvaluateEase(kDefaultEase, 0.5f), 1e-4f);
  EXPECT_NEAR(chosen, 0.25f, 1e-4f);
  EXPECT_NEAR(filled, 0.5f, 1e-4f);
  EXPECT_NEAR(added, EvaluateEase(kDefaultEase, 0.5f), 1e-4f);  // joined after SetEase
}

}  // namespace
}  // namespace engine
