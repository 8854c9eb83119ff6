/*
 * Checks how a manager owns tweens, advances them in creation order and releases them when they
 * end. Create returns a reference to a tween the manager keeps, Update takes game time and real
 * time, and Ref gives a handle that goes inert once the tween is released. Several tests create,
 * kill or restart tweens from a callback, because such changes must not disturb the update already
 * in progress.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRef.h"

namespace engine {
namespace {

using tween_test::kFrame;
using tween_test::MoveTo;

// Game time and real time advance together here, so scaled and unscaled tweens would move alike.
void UpdateFrames(TweenManager& manager, int frames) {
  for (int i = 0; i < frames; ++i) manager.Update(kFrame, kFrame);
}

TEST(TweenManagerTest, RunsTweensToTheirEndAndReleasesThem) {
  TweenManager manager;
  float value = 0.0f;
  manager.Create().Append(MoveTo(value, 1.0f, 0.8f));
  EXPECT_EQ(manager.ActiveCount(), 1u);
  // 0.8 s is 48 frames: the tween is still counted after 47 and is released in the very update
  // that ends it.
  UpdateFrames(manager, 47);
  EXPECT_EQ(manager.ActiveCount(), 1u);
  UpdateFrames(manager, 1);
  EXPECT_EQ(manager.ActiveCount(), 0u);
  EXPECT_EQ(value, 1.0f);
}

TEST(TweenManagerTest, TweenCreatedBetweenUpdatesGetsTheNextFullFrame) {
  TweenManager manager;
  // Time that passed before the tween existed must not be charged to it.
  UpdateFrames(manager, 3);
  Tween& tween = manager.Create();
  tween.AppendInterval(1.0f);
  manager.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
}

TEST(TweenManagerTest, TweenCreatedDuringUpdateFirstMovesOnTheNextUpdate) {
  TweenManager manager;
  float value = 0.0f;
  Tween* created = nullptr;
  // This tween has no length and ends in its first update, so the one still active afterwards is
  // the tween it created.
  manager.Create().AppendCallback([&] {
    created = &manager.Create();
    created->Append(MoveTo(value, 1.0f, 0.5f));
  });
  manager.Update(kFrame, kFrame);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Elapsed(), 0.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(manager.ActiveCount(), 1u);
  // The frame of creation does not count: 0.5 s takes 30 further updates, 29 here and one below.
  UpdateFrames(manager, 29);
  EXPECT_EQ(manager.ActiveCount(), 1u);
  UpdateFrames(manager, 1);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(TweenManagerTest, CallbacksMayKillTweensBeforeOrAfterThemInTheSameUpdate) {
  TweenManager manager;
  float early = 0.0f;
  float late = 0.0f;
  Tween& earlier = manager.Create();
  earlier.Append(MoveTo(early, 1.0f, 1.0f));
  TweenRef earlierRef = manager.Ref(earlier);
  TweenRef laterRef;
  int killerRuns = 0;
  // Created between the two others, so it runs after earlier and before later. It captures
  // laterRef by reference because that handle is filled in only after later exists.
  manager.Create().AppendInterval(0.1f).AppendCallback([&] {
    ++killerRuns;
    earlierRef.Kill();
    laterRef.Kill();
  });
  Tween& later = manager.Create();
  later.Append(MoveTo(late, 1.0f, 1.0f));
  laterRef = manager.Ref(later);

  UpdateFrames(manager, 6);  // the killer fires on frame 6
  EXPECT_EQ(killerRuns, 1);
  EXPECT_NEAR(early, 6.0f / 60.0f, 1e-4f);  // advanced before it was killed
  EXPECT_NEAR(late, 5.0f / 60.0f, 1e-4f);   // killed before its turn: not advanced again
  EXPECT_EQ(manager.ActiveCount(), 0u);
  EXPECT_FALSE(earlierRef.IsActive());
  EXPECT_EQ(laterRef.Get(), nullptr);
}

TEST(TweenManagerTest, CallbackMayKillAllWhileTheUpdateIsRunning) {
  TweenManager manager;
  int completions = 0;
  for (int i = 0; i < 4; ++i) {
    manager.Create().AppendInterval(1.0f).OnComplete([&] { ++completions; });
  }
  // Fifth of nine tweens, so the list is emptied from the middle of a pass, this tween included.
  // The four before it complete and are counted; the four after it have no callback.
  manager.Create().AppendCallback([&] { manager.KillAll(true); });
  for (int i = 0; i < 4; ++i) manager.Create().AppendInterval(1.0f);
  manager.Update(kFrame, kFrame);
  EXPECT_EQ(completions, 4);
  EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(TweenManagerTest, UnscaledTweensRunOnRealTime) {
  TweenManager manager;
  Tween& scaled = manager.Create();
  scaled.AppendInterval(1.0f);
  Tween& unscaled = manager.Create();
  unscaled.AppendInterval(1.0f).SetUnscaled(true);
  manager.Update(0.0f, 0.25f);  // game paused, real time moving
  EXPECT_EQ(scaled.Elapsed(), 0.0f);
  EXPECT_FLOAT_EQ(unscaled.Elapsed(), 0.25f);
}

TEST(TweenManagerTest, TweenOfAnExpiredOwnerIsDroppedSilently) {
  TweenManager manager;
  auto owner = std::make_shared<float>(0.0f);
  int callbacks = 0;
  manager.Create()
      .Append(MoveTo(*owner, 1.0f, 0.5f))
      .BindTo(owner)
      .OnStart([&] { ++callbacks; })
      .OnComplete([&] { ++callbacks; });
  owner.reset();
  // An expired owner takes its tween out of the count even before the next update.
  EXPECT_EQ(manager.ActiveCount(), 0u);
  manager.Update(kFrame, kFrame);
  EXPECT_EQ(callbacks, 0);
}

TEST(TweenManagerTest, KillBoundToTouchesOnlyThatOwnersTweens) {
  TweenManager manager;
  auto button = std::make_shared<int>(0);
  auto door = std::make_shared<int>(0);
  int buttonCompletions = 0;
  int doorCompletions = 0;
  manager.Create().AppendInterval(1.0f).BindTo(button).OnComplete([&] { ++buttonCompletions; });
  manager.Create().AppendInterval(1.0f).BindTo(button).OnComplete([&] { ++buttonCompletions; });
  manager.Create().AppendInterval(1.0f).BindTo(door).OnComplete([&] { ++doorCompletions; });
  manager.Create().AppendInterval(1.0f);
  // Completes both of the button's tweens and leaves two: the door's and the unbound one.
  manager.KillBoundTo(button.get(), true);
  EXPECT_EQ(buttonCompletions, 2);
  EXPECT_EQ(manager.ActiveCount(), 2u);
  // Without the second argument the kill does not complete, so doorCompletions stays 0.
  manager.KillBoundTo(door.get());
  manager.KillBoundTo(nullptr);  // unbound tweens are not "bound to null"
  EXPECT_EQ(doorCompletions, 0);
  EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST(TweenManagerTest, RefStaysSafeAfterItsTweenAndItsManagerAreGone) {
  TweenRef ref;
  {
    TweenManager manager;
    Tween& tween = manager.Create();
    tween.AppendInterval(0.1f);
    ref = manager.Ref(tween);
    EXPECT_TRUE(ref.IsActive());
    EXPECT_EQ(ref.Get(), &tween);
    ref.Pause();
    // Ten updates would outlast the 0.1 s tween, which needs six; it survives only because it is
    // paused.
    UpdateFrames(manager, 10);
    EXPECT_TRUE(ref.IsActive());
    ref.Play();
    UpdateFrames(manager, 6);
    EXPECT_FALSE(ref.IsActive());
    EXPECT_EQ(ref.Get(), nullptr);
    ref.Restart();  // released already: nothing to revive
    EXPECT_EQ(manager.ActiveCount(), 0u);
    // This tween is still running when the scope closes, so here it is the manager's destruction,
    // not completion, that must make the handle inert.
    ref = manager.Ref(manager.Create().AppendInterval(1.0f));
  }
  ref.Kill(true);
  ref.Pause();
  ref.Play();
  ref.Restart();
  EXPECT_FALSE(ref.IsActive());
  EXPECT_EQ(ref.Get(), nullptr);

  Tween standalone;
  TweenManager manager;
  EXPECT_EQ(manager.Ref(standalone).Get(), nullptr);  // not the manager's to hand out
}

TEST(TweenManagerTest, CompletedTweenRestartedInTheSameUpdateIsKept) {
  TweenManager manager;
  TweenRef first;
  int firstCompletions = 0;
  Tween& a = manager.Create();
  // Both tweens last 0.05 s and end on frame 3. This one completes first, then the other's
  // callback restarts it in the same update, so release has to look at its state after the
  // callbacks have run. Three more frames complete it a second time.
  a.AppendInterval(0.05f).OnComplete([&] { ++firstCompletions; });
  first = manager.Ref(a);
  manager.Create().AppendInterval(0.05f).OnComplete([&] { first.Restart(); });
  UpdateFrames(manager, 3);
  EXPECT_EQ(firstCompletions, 1);
  EXPECT_TRUE(first.IsActive());
  UpdateFrames(manager, 3);
  EXPECT_EQ(firstCompletions, 2);
  EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(TweenManagerTest, UpdateCalledFromACallbackIsIgnored) {
  TweenManager manager;
  Tween& tween = manager.Create();
  // If the nested call were carried out, it would add 0.5 s and trigger OnUpdate again, recursing.
  // Ignoring it leaves exactly one frame of elapsed time.
  tween.AppendInterval(1.0f).OnUpdate([&] { manager.Update(0.5f, 0.5f); });
  manager.Update(kFrame, kFrame);
  EXPECT_FLOAT_EQ(tween.Elapsed(), kFrame);
}

}  // namespace
}  // namespace engine
