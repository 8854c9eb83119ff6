/*
 * Checks that one object's property is driven by one tween at a time. NewTweenOn ties a tween to
 * an object and a property, and a later tween on the same pair ends the earlier one without its
 * completion callback. The harness moves the tweens frame by frame, so values can be compared part
 * of the way through.
 */
#include <gtest/gtest.h>

#include "../scene/SceneHarness.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using scene_test::SceneHarness;

TEST(PropertyClaimTest, ANewTweenOnAPropertyKillsTheOneBeforeWhereItStands) {
  SceneHarness harness;
  auto bead = harness.world.CreateObject("Bead");
  auto other = harness.world.CreateObject("Other");
  int firstDone = 0;
  int turnDone = 0;
  NewTweenOn(*bead, ObjectProperty::LocalPosition)
      .Append(LocalMoveTweener(*bead, {0, 1, 0}, 0.2f))
      .SetEase(Ease::Linear)
      .OnComplete([&] { ++firstDone; });
  NewTweenOn(*bead, ObjectProperty::LocalRotation)
      .Append(LocalRotateTweener(*bead, {0, 0, 90}, 0.2f))
      .OnComplete([&] { ++turnDone; });
  NewTweenOn(*other, ObjectProperty::LocalPosition)
      .Append(LocalMoveTweener(*other, {1, 0, 0}, 0.2f));
  harness.RunFrames(6);  // half way up
  const float halfWay = bead->localPosition.y;
  ASSERT_NEAR(halfWay, 0.5f, 1e-4f);

  // The second move starts from where the first stopped; the first never finishes or calls back.
  Tween& down = NewTweenOn(*bead, ObjectProperty::LocalPosition)
                    .Append(LocalMoveTweener(*bead, {0, 0, 0}, 0.1f))
                    .SetEase(Ease::Linear);
  // Three of the six frames of a 0.1 s move: from 0.5 the bead is down to 0.25.
  harness.RunFrames(3);
  EXPECT_NEAR(bead->localPosition.y, halfWay / 2, 1e-4f);
  harness.RunFrames(10);
  EXPECT_FALSE(down.IsActive());
  EXPECT_NEAR(bead->localPosition.y, 0.0f, 1e-6f);
  // 19 frames have run and the first move needed only 12, so a count of 0 means it was killed, not
  // that it is still under way.
  EXPECT_EQ(firstDone, 0);
  // Other properties and other objects go on as they were.
  EXPECT_EQ(turnDone, 1);
  EXPECT_NEAR(other->localPosition.x, 1.0f, 1e-6f);
}

TEST(PropertyClaimTest, ClaimingAgainForTheSameTweenKeepsIt) {
  SceneHarness harness;
  auto lever = harness.world.CreateObject("Lever");
  Tween& tween = NewTweenOn(*lever, ObjectProperty::LocalPosition)
                     .Append(LocalMoveTweener(*lever, {0, 1, 0}, 0.1f));
  // A claim that ended whatever held the property, without comparing tweens, would kill this one
  // and leave the lever short of 1.
  ClaimProperty(tween, *lever, ObjectProperty::LocalPosition);
  harness.RunFrames(10);
  EXPECT_NEAR(lever->localPosition.y, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
