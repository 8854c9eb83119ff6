/*
 * Checks how a tween is killed, completed early, paused and restarted, and what happens when its
 * owner goes away. A shared fixture plays a one-second sequence in 1/60 s frames; the tests step
 * it to a known moment, interfere from outside or from one of its own callbacks, and then compare
 * the moved value with the callback counters. The later tests build their own tweens for loops and
 * for owners that expire, which must end a tween silently.
 */
#include <memory>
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

// A two-move sequence with a callback between and counters on every tween-level callback.
class SequenceFixture : public ::testing::Test {
 protected:
  // Each move takes 30 frames, so the middle callback falls on frame 30, at 0.5 s, and the end on
  // frame 60. The second move starts from wherever the first one landed.
  void SetUp() override {
    tween.Append(MoveTo(value, 1.0f, 0.5f))
        .AppendCallback([this] { ++middleCalls; })
        .Append(MoveTo(value, 3.0f, 0.5f))
        .OnStart([this] { ++starts; })
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { ++completions; });
  }

  Tween tween;
  float value = 0.0f;
  int middleCalls = 0;
  int starts = 0;
  int updates = 0;
  int completions = 0;
};

TEST_F(SequenceFixture, KillStopsWhereItIsWithoutCallbacks) {
  // 15 frames are 0.25 s, half of the first move, hence the 0.5 expected below.
  StepFrames(tween, 15);
  const int updatesBefore = updates;
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.Step(kFrame));
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_EQ(middleCalls, 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(SequenceFixture, KillCompletingPlaysTheRestAtOnce) {
  StepFrames(tween, 15);
  tween.Kill(true);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(middleCalls, 1);  // a skipped-over callback step still runs
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(tween.Elapsed(), tween.Duration());
  // Completing a tween that is already complete does nothing, so OnComplete is not repeated.
  tween.Kill(true);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceFixture, KillCompletingDuringTheDelayStillStartsFirst) {
  tween.SetDelay(1.0f);
  // Ten frames stay inside the 1 s delay, so the OnStart counted below can only come from
  // Kill(true).
  StepFrames(tween, 10);
  value = 2.0f;  // the second move must still go from where the first one lands
  tween.Kill(true);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(value, 3.0f);
}

TEST_F(SequenceFixture, KillFromInsideItsOwnCallbackStopsAtOnce) {
  // JoinCallback lines up with the start of the last appended step, here the second move at 0.5 s.
  // The callback appended after it sits at 1 s and would raise middleCalls to 2 if the kill did
  // not hold.
  tween.JoinCallback([this] { tween.Kill(); }).AppendCallback([this] { ++middleCalls; });
  EXPECT_EQ(FramesUntilDone(tween), 30);
  EXPECT_EQ(middleCalls, 1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(updates, 29);  // not after the frame that killed it
  EXPECT_EQ(value, 1.0f);  // the second move never began
}

TEST_F(SequenceFixture, CompletingFromInsideItsOwnCallbackRunsEachCallbackOnce) {
  int lateCalls = 0;
  // Kill(true) arrives while the tween is in the middle of its own step. The rest must play from
  // there without running the current callback again, which would otherwise call itself without
  // end.
  tween.JoinCallback([this] { tween.Kill(true); }).AppendCallback([&] { ++lateCalls; });
  EXPECT_EQ(FramesUntilDone(tween), 30);
  EXPECT_EQ(middleCalls, 1);
  EXPECT_EQ(lateCalls, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(value, 3.0f);
}

TEST_F(SequenceFixture, KillFromTheLastUpdatePreventsCompletion) {
  // Takes the place of the counting OnUpdate from SetUp. Elapsed reaches the duration on frame 60,
  // and since the update callback comes before completion, a kill there still prevents OnComplete.
  tween.OnUpdate([this] {
    if (tween.Elapsed() >= tween.Duration()) tween.Kill();
  });
  EXPECT_EQ(FramesUntilDone(tween), 60);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween.IsComplete());
}

TEST_F(SequenceFixture, PauseHoldsAndPlayResumes) {
  StepFrames(tween, 15);
  tween.Pause();
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  // Paused steps add no time, so 60 - 15 = 45 frames remain after Play.
  StepFrames(tween, 100);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  tween.Play();
  EXPECT_EQ(FramesUntilDone(tween), 45);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceFixture, PauseFromACallbackHoldsTheTimelineAtThatMoment) {
  tween.JoinCallback([this] { tween.Pause(); });
  // Two steps of 0.4 s would reach 0.8 s, but the pause at 0.5 s discards the other 0.3 s instead
  // of saving it for later.
  tween.Step(0.4f);
  tween.Step(0.4f);  // the pause lands 0.1 s into this frame, at 0.5 s
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(value, 1.0f);
  EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-5f);
  EXPECT_EQ(middleCalls, 1);
  tween.Play();
  EXPECT_EQ(FramesUntilDone(tween), 30);  // the second move gets its full half second
  EXPECT_EQ(middleCalls, 1);
}

TEST_F(SequenceFixture, RestartRewindsAndPlaysTheWholeTimelineAgain) {
  // Frame 45 is past the middle callback but short of the end, so the replay brings middleCalls to
  // 2 and completions only to 1.
  StepFrames(tween, 45);
  tween.Restart();
  EXPECT_EQ(value, 0.0f);  // rewound at once to the first move's start
  EXPECT_EQ(FramesUntilDone(tween), 60);
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(middleCalls, 2);
  EXPECT_EQ(starts, 1);  // OnStart is a one-off
  EXPECT_EQ(completions, 1);

  tween.Restart();  // a completed tween comes back
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(FramesUntilDone(tween), 60);
  EXPECT_EQ(completions, 2);

  tween.Restart();
  StepFrames(tween, 5);
  tween.Kill();
  tween.Restart();  // a killed one does not
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(SequenceFixture, RestartFromItsOwnCallbackBeginsAfreshNextFrame) {
  bool restarted = false;
  tween.JoinCallback([&] {
    // Without this guard every pass through 0.5 s would rewind again and the tween would never
    // finish.
    if (!restarted) tween.Restart();
    restarted = true;
  });
  // The restart lands on frame 30 and nothing more plays in that frame, so a full 60 frames
  // follow.
  StepFrames(tween, 30);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(FramesUntilDone(tween), 60);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceFixture, CallbackMayReplaceItselfWhileRunning) {
  int replacementCalls = 0;
  // The first update only swaps in the counter, which leaves 59 of the 60 frames to count. The
  // running callable must stay alive until it returns, even though it has just been replaced.
  tween.OnUpdate([&] { tween.OnUpdate([&] { ++replacementCalls; }); });
  EXPECT_EQ(FramesUntilDone(tween), 60);
  EXPECT_EQ(replacementCalls, 59);
}

TEST(TweenLifecycleTest, KillCompletingLandsWhereTheLastLoopWouldEnd) {
  struct Case {
    int loops;
    LoopType type;
    float expected;
  };
  // An even number of yoyo loops ends back at 0 and an odd number at 1. An endless tween has no
  // last loop, so it lands on the end value, 1.
  for (const Case& c : {Case{3, LoopType::Restart, 1.0f}, Case{2, LoopType::Yoyo, 0.0f},
                        Case{3, LoopType::Yoyo, 1.0f}, Case{-1, LoopType::Restart, 1.0f}}) {
    float value = 0.0f;
    Tween tween;
    tween.Append(MoveTo(value, 1.0f, 0.5f)).SetLoops(c.loops, c.type);
    StepFrames(tween, 10);
    tween.Kill(true);
    EXPECT_EQ(value, c.expected) << c.loops << " loops";
    EXPECT_TRUE(tween.IsComplete());
  }
}

TEST(TweenLifecycleTest, ExpiredOwnerEndsTheTweenWithoutCallbacks) {
  auto owner = std::make_shared<float>(0.0f);
  int callbacks = 0;
  Tween tween;
  tween.Append(MoveTo(*owner, 1.0f, 0.5f))
      .BindTo(owner)
      .OnUpdate([&] { ++callbacks; })
      .OnComplete([&] { ++callbacks; });
  EXPECT_EQ(tween.BoundOwner(), owner.get());
  StepFrames(tween, 5);
  // Cleared so that only calls made after the owner expires are counted.
  callbacks = 0;
  owner.reset();
  // Expiry shows at once, without a step in between. The move refers to the float inside owner, so
  // nothing may write through it from here on.
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.Step(kFrame));
  tween.Kill(true);
  tween.Restart();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(callbacks, 0);
}

TEST(TweenLifecycleTest, OwnerDestroyedByACallbackIsNeverWrittenAgain) {
  // The setters write through the owner; running one after the owner is gone would be a
  // use-after-free, so they count such writes instead of making them.
  auto owner = std::make_shared<float>(0.0f);
  float* field = owner.get();
  bool gone = false;
  int writesAfterGone = 0;
  auto moveField = [&](float to, float seconds) {
    return TweenFloat([&, field] { return gone ? 0.0f : *field; },
                      [&, field](float v) {
                        if (gone) {
                          ++writesAfterGone;
                        } else {
                          *field = v;
                        }
                      },
                      to, seconds);
  };
  bool completed = false;
  Tween tween;
  // The owner goes in the middle of frame 6, at 0.1 s. The joined zero-length move falls on the
  // same moment and would write in that very step, so the owner has to be checked between steps
  // and not just between frames.
  tween.Append(moveField(1.0f, 0.1f))
      .AppendCallback([&] {
        owner.reset();
        gone = true;
      })
      .Join(moveField(2.0f, 0.0f))
      .Append(moveField(3.0f, 0.1f))
      .BindTo(owner)
      .OnComplete([&] { completed = true; });
  EXPECT_EQ(FramesUntilDone(tween), 6);
  EXPECT_EQ(writesAfterGone, 0);
  EXPECT_FALSE(completed);
}

TEST(TweenLifecycleTest, BindingToAnAlreadyExpiredOwnerNeverPlays) {
  float value = 0.0f;
  std::weak_ptr<int> gone;
  {
    auto temporary = std::make_shared<int>(0);
    gone = temporary;
  }
  Tween tween;
  // An expired weak_ptr locks to null just like one that never had an owner, yet here it must stop
  // the tween instead of leaving it unbound.
  tween.Append(MoveTo(value, 1.0f, 0.5f)).BindTo(gone);
  EXPECT_FALSE(tween.Step(kFrame));
  EXPECT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace engine
