/*
 * Checks what the individual tweeners write: punches, rotations and colours, plus missing
 * accessors and negative durations. The value tests give a tweener a getter and setter over a
 * local, put it in a Tween and step that at 60 Hz, looking at the local along the way and at the
 * end. Orientations are mostly compared by angle, because a quaternion and its negation stand for
 * the same rotation. Where a test uses exact equality, the last step must write the target itself
 * and not an interpolated value close to it.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TweenTestSupport.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenerFactory.h"

namespace engine {
namespace {

using tween_test::FramesUntilDone;
using tween_test::kFrame;
using tween_test::StepFrames;

// Angle in degrees between two orientations, ignoring the sign a quaternion may carry.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  // atan2 of the relative rotation stays precise for tiny angles, where acos of a dot does not.
  const glm::quat delta = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
  // The vector part's length is the sine of half the angle and w its cosine, hence the doubling.
  // Taking abs of w folds the result into 0 to 180, so orientations 350 degrees apart read as 10.
  return glm::degrees(
      2.0f * std::atan2(glm::length(glm::vec3(delta.x, delta.y, delta.z)), std::abs(delta.w)));
}

// Records the lowest and highest y a punch reaches, frame by frame.
struct PunchRun {
  glm::vec3 last{0.0f};
  float lowest = 0.0f;
  float highest = 0.0f;
  // Frame on which the punch finished, or -1 if it was still running when FramesUntilDone gave up.
  int frames = 0;
};

// Plays one punch to its end on a local value. The lambdas refer to locals of this function, which
// is enough because the tween is stepped and destroyed in here.
PunchRun RunPunch(glm::vec3 start, glm::vec3 punch, float seconds, int vibrato, float elasticity,
                  Ease ease) {
  PunchRun run;
  run.last = start;
  // Both extremes must begin at the start height. Left at 0 with a start of 1.7, lowest would stay
  // 0 and look like a deep back swing.
  run.lowest = run.highest = start.y;
  glm::vec3 value = start;
  TweenerPtr tweener = TweenPunch([&] { return value; },
                                  [&](const glm::vec3& v) {
                                    // Tracking inside the setter catches each value written,
                                    // whatever the number of writes per frame.
                                    value = v;
                                    run.lowest = std::min(run.lowest, v.y);
                                    run.highest = std::max(run.highest, v.y);
                                  },
                                  punch, seconds, vibrato, elasticity);
  tweener->SetEase(ease);
  Tween tween;
  tween.Append(std::move(tweener));
  run.frames = FramesUntilDone(tween);
  run.last = value;
  return run;
}

struct PunchCase {
  int vibrato;
  float elasticity;
  Ease ease;
};

class PunchTest : public ::testing::TestWithParam<PunchCase> {};

// The end is compared exactly, so a punch may not leave any drift behind on the object it shakes.
TEST_P(PunchTest, EndsExactlyAtTheStartAfterSwingingTowardsThePunch) {
  const PunchCase& c = GetParam();
  const glm::vec3 start(0.3f, 1.7f, -2.1f);
  const PunchRun run =
      RunPunch(start, glm::vec3(0, 0.5f, 0), 0.5f, c.vibrato, c.elasticity, c.ease);
  EXPECT_EQ(run.frames, 30);
  EXPECT_EQ(run.last, start);
  // Frames rarely hit a peak: with vibrato 10 over 30 frames a swing lasts 3 frames and peaks at
  // 1.5, between two samples. The bound is therefore 0.4 and not the full 0.5.
  EXPECT_GT(run.highest, start.y + 0.4f);  // the first swing nears the full punch
  EXPECT_LE(run.highest, start.y + 0.5f);  // and never beyond it
  if (c.elasticity == 0.0f) {
    EXPECT_GE(run.lowest, start.y);
  }
  // A single swing has no back swing, so vibrato 0 and 1 are left out here.
  if (c.elasticity == 1.0f && c.vibrato > 1) {
    EXPECT_LT(run.lowest, start.y - 0.1f);  // swings well below the start too
  }
}

// Vibrato 0 has to pass the same checks as 1. The case with elasticity 0.5 matches neither branch
// on the lowest point and tests only the end and the upper bounds.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PunchTest,
    ::testing::Values(PunchCase{10, 1.0f, Ease::Linear}, PunchCase{10, 0.0f, Ease::Linear},
                      PunchCase{10, 0.0f, kDefaultEase}, PunchCase{4, 0.5f, Ease::Linear},
                      PunchCase{3, 1.0f, kDefaultEase}, PunchCase{1, 1.0f, Ease::Linear},
                      PunchCase{0, 1.0f, Ease::Linear}, PunchCase{6, 0.0f, Ease::InOutSine}));

TEST(PunchSwingTest, SwingsShrinkAndAlternateSides) {
  // Peaks sit in the middle of each swing: full size first, then smaller each time.
  const int vibrato = 4;
  // Four swings each cover a quarter of the progress, so the peaks lie at 0.125, 0.375, 0.625 and
  // 0.875. Each is 1/4 smaller than the one before.
  const float peaks[] = {
      PunchTweener::Swing(0.125f, vibrato, 1.0f), PunchTweener::Swing(0.375f, vibrato, 1.0f),
      PunchTweener::Swing(0.625f, vibrato, 1.0f), PunchTweener::Swing(0.875f, vibrato, 1.0f)};
  EXPECT_FLOAT_EQ(peaks[0], 1.0f);
  EXPECT_FLOAT_EQ(peaks[1], -0.75f);
  EXPECT_FLOAT_EQ(peaks[2], 0.5f);
  EXPECT_FLOAT_EQ(peaks[3], -0.25f);
  // Elasticity scales the back swing: -0.75 * 0.4 = -0.3.
  EXPECT_FLOAT_EQ(PunchTweener::Swing(0.375f, vibrato, 0.4f), -0.3f);
}

TEST(PunchSwingTest, NoBackSwingNeverDipsBelowTheStart) {
  for (int i = 0; i <= 100000; ++i) {
    const float progress = static_cast<float>(i) / 100000.0f;
    // ASSERT stops at the first bad sample instead of reporting thousands. The fine grid includes
    // both ends and the points where swings meet, where rounding could slip below zero.
    ASSERT_GE(PunchTweener::Swing(progress, 10, 0.0f), 0.0f) << progress;
  }
}

TEST(RotationTweenerTest, ShortestTurnCrossesZeroNotOneEighty) {
  // From 350 to 10 the short way is 20 degrees through 0, reached at frame 15. Interpolating the
  // plain angles would pass through 180 instead.
  glm::quat rotation = EulerToQuat(glm::vec3(0, 350, 0));
  TweenerPtr turn =
      TweenRotation([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
                    glm::vec3(0, 10, 0), 0.5f);
  turn->SetEase(Ease::Linear);
  Tween tween;
  tween.Append(std::move(turn));
  float farthestFromZero = 0.0f;
  // Stops one frame short of the 30 so that the finishing step can be checked on its own below.
  for (int frame = 1; frame <= 29; ++frame) {
    tween.Step(kFrame);
    farthestFromZero = std::max(farthestFromZero, AngleBetween(rotation, glm::quat(1, 0, 0, 0)));
    if (frame == 15) {
      EXPECT_LT(AngleBetween(rotation, glm::quat(1, 0, 0, 0)), 0.01f);
    }
  }
  EXPECT_LE(farthestFromZero, 10.01f);
  EXPECT_FALSE(tween.Step(kFrame));
  // Compares the components, so the sign of the quaternion has to match as well, not just the
  // orientation.
  EXPECT_EQ(rotation, EulerToQuat(glm::vec3(0, 10, 0)));
}

TEST(RotationTweenerTest, ShortestTurnTakesTheShortArcWhateverTheTargetsSign) {
  // 720 degrees names the same orientation as 0, so the shortest way is not to move at all.
  glm::quat rotation(1, 0, 0, 0);
  Tween tween;
  tween.Append(TweenRotation([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
                             glm::vec3(0, 720, 0), 1.0f));
  // Covers the frames in flight, 59 of 60. No ease is set, since a turn of zero looks the same
  // under any curve.
  for (int frame = 0; frame < 59; ++frame) {
    tween.Step(kFrame);
    ASSERT_LT(AngleBetween(rotation, glm::quat(1, 0, 0, 0)), 0.01f);
  }
}

TEST(RotationTweenerTest, Beyond360TurnsThroughTheAnglesAsGiven) {
  glm::quat rotation(1, 0, 0, 0);
  TweenerPtr spin =
      TweenRotation([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
                    glm::vec3(0, 720, 0), 1.0f, RotateMode::Beyond360);
  spin->SetEase(Ease::Linear);
  Tween tween;
  tween.Append(std::move(spin));
  // 720 degrees over 60 frames is 12 per frame, or 180 every 15. The stops at 360 and 720 look
  // like the start, so it is those at 180 and 540 that prove the turn happens.
  const float expectedYaw[] = {180, 360, 180 + 360, 720};  // every 15 frames
  for (float yaw : expectedYaw) {
    StepFrames(tween, 15);
    EXPECT_LT(AngleBetween(rotation, EulerToQuat(glm::vec3(0, yaw, 0))), 0.05f) << yaw;
  }
  EXPECT_FALSE(tween.IsActive());
}

TEST(RotationTweenerTest, RelativeTurnAddsToTheStartAndMaySpinFully) {
  const glm::quat start = EulerToQuat(glm::vec3(20, 30, 0));
  glm::quat rotation = start;
  TweenerPtr spin =
      TweenRotationBy([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
                      glm::vec3(0, 360, 0), 1.0f);
  spin->SetEase(Ease::Linear);
  Tween tween;
  tween.Append(std::move(spin));
  StepFrames(tween, 30);
  // Half of the 360 degrees is added to the starting yaw: 30 + 180 = 210, with the pitch still 20.
  EXPECT_LT(AngleBetween(rotation, EulerToQuat(glm::vec3(20, 210, 0))), 0.05f);
  StepFrames(tween, 30);
  EXPECT_FALSE(tween.IsActive());
  // Compared by angle, since a full turn may come back as the negated quaternion.
  EXPECT_LT(AngleBetween(rotation, start), 0.05f);
}

TEST(RotationTweenerTest, StartOrientationIsReadWhenTheTurnBegins) {
  glm::quat rotation(1, 0, 0, 0);
  Tween tween;
  tween.AppendInterval(0.5f).Append(TweenRotationBy([&] { return rotation; },
                                                    [&](const glm::quat& q) { rotation = q; },
                                                    glm::vec3(0, 90, 0), 0.5f));
  // Still inside the 30-frame interval, so the new yaw of 45 is what the turn must start from: 45
  // + 90 = 135, where a start read at creation would give 90. Of 60 frames, 50 remain.
  StepFrames(tween, 10);
  rotation = EulerToQuat(glm::vec3(0, 45, 0));
  EXPECT_EQ(FramesUntilDone(tween), 50);
  EXPECT_LT(AngleBetween(rotation, EulerToQuat(glm::vec3(0, 135, 0))), 0.05f);
}

TEST(ColorTweenerTest, FadesEveryChannelAndLandsOnTheTarget) {
  Color color = Color::White();
  TweenerPtr fade = TweenColor([&] { return color; }, [&](const Color& c) { color = c; },
                               Color::FromRGBA8(51, 102, 0, 0), 0.5f);
  fade->SetEase(Ease::Linear);
  Tween tween;
  tween.Append(std::move(fade));
  StepFrames(tween, 15);
  // The target is 51/255 = 0.2 red and 102/255 = 0.4 green. Halfway from white that gives 0.6 and
  // 0.7, and 0.5 for blue and alpha, which go to 0.
  EXPECT_NEAR(color.r, 0.6f, 1e-4f);
  EXPECT_NEAR(color.g, 0.7f, 1e-4f);
  EXPECT_NEAR(color.b, 0.5f, 1e-4f);
  EXPECT_NEAR(color.a, 0.5f, 1e-4f);
  EXPECT_EQ(FramesUntilDone(tween), 15);
  EXPECT_EQ(color, Color::FromRGBA8(51, 102, 0, 0));
}

TEST(TweenerTest, MissingAccessorsAreHarmless) {
  Tween tween;
  tween.Append(TweenVec3(nullptr, nullptr, glm::vec3(1.0f), 0.1f))
      .Append(TweenRotation(nullptr, nullptr, glm::vec3(0, 90, 0), 0.1f))
      .Append(TweenPunch(nullptr, nullptr, glm::vec3(1.0f), 0.1f));
  // Tweeners without accessors still take their time: three times 0.1 s is 18 frames.
  EXPECT_EQ(FramesUntilDone(tween), 18);
}

TEST(TweenerTest, NegativeDurationMeansAtOnce) {
  float value = 0.0f;
  TweenerPtr move = TweenFloat([&] { return value; }, [&](float v) { value = v; }, 4.0f, -1.0f);
  // The negative length is already clamped to 0 in the tweener, before any tween adds it to its
  // own duration.
  EXPECT_EQ(move->Duration(), 0.0f);
  Tween tween;
  tween.Append(std::move(move));
  EXPECT_FALSE(tween.Step(kFrame));
  EXPECT_EQ(value, 4.0f);
}

}  // namespace
}  // namespace engine
