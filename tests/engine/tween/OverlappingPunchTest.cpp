/*
 * Checks that scale punches overlapping on one object bring it back to the scale it had before the
 * first of them. Each case lists start frames and durations; the test starts the punches as their
 * frames come up, may kill one, and advances the scene frame by frame while recording the highest
 * scale. A separate test interleaves punches on two objects to show that the shared start is kept
 * per object.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/animation/ObjectTweens.h"
#include "engine/tween/TweenRef.h"
#include "tests/engine/scene/SceneHarness.h"

namespace engine {
namespace {

// A tap punch as buttons give it: one swing up, none below the start.
constexpr float kPunch = 0.5f;
constexpr int kVibrato = 1;
constexpr float kElasticity = 0.0f;

struct OverlapCase {
  std::string name;
  std::vector<int> startFrames;  // when each punch begins
  std::vector<float> seconds;    // how long each lasts
  int killFrame = -1;            // a frame on which the newest running punch is killed
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure.
void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << c.name;
}

class OverlappingPunches : public ::testing::TestWithParam<OverlapCase> {
 protected:
  scene_test::SceneHarness harness;
};

TEST_P(OverlappingPunches, ReturnTheScaleItHadBeforeAnyOfThemRan) {
  const OverlapCase& c = GetParam();
  GameObject& button = *harness.world.CreateObject("Button");
  // Different values per axis, so a reset to a uniform scale would show.
  const glm::vec3 rest(1.25f, 0.75f, 1.0f);
  button.localScale = rest;

  std::vector<TweenRef> punches;
  float highest = rest.x;
  const int lastStart = *std::max_element(c.startFrames.begin(), c.startFrames.end());
  // The 120 extra frames let the last punch finish, which the ActiveCount check below needs.
  for (int frame = 0; frame <= lastStart + 120; ++frame) {
    for (std::size_t i = 0; i < c.startFrames.size(); ++i) {
      if (c.startFrames[i] != frame) continue;
      Tween& tween = NewTweenOn(button).Append(
          PunchScaleTweener(button, glm::vec3(kPunch), c.seconds[i], kVibrato, kElasticity));
      punches.push_back(harness.world.tweens().Ref(tween));
    }
    // With the default of -1 no frame matches and nothing is killed. Otherwise the search runs
    // backwards, so the newest active punch goes and an older one can still be swinging.
    if (frame == c.killFrame) {
      for (auto it = punches.rbegin(); it != punches.rend(); ++it)
        if (it->IsActive()) {
          it->Kill();
          break;
        }
    }
    harness.RunFrames(1);
    highest = std::max(highest, button.localScale.x);
    EXPECT_GE(button.localScale.y, rest.y) << "frame " << frame;
  }
  EXPECT_EQ(harness.world.tweens().ActiveCount(), 0u);
  // Compared exactly: a punch that took the already raised scale as its start would leave the
  // button too large.
  EXPECT_EQ(button.localScale, rest);
  EXPECT_GT(highest, rest.x + 0.4f * kPunch) << "the punches showed";
  // From 1.25 the peak has to lie above 1.45 and no higher than 1.75.
  EXPECT_LE(highest, rest.x + kPunch) << "overlapping punches do not pile up";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, OverlappingPunches,
    ::testing::Values(OverlapCase{"SecondTapMidSwing", {0, 6}, {0.2f, 0.2f}},
                      OverlapCase{"SecondTapAtThePeak", {0, 3}, {0.1f, 0.1f}},
                      OverlapCase{"ThreeTaps", {0, 4, 8}, {0.2f, 0.2f, 0.2f}},
                      OverlapCase{"LongerFirstOutlastsTheSecond", {0, 3}, {0.5f, 0.1f}},
                      OverlapCase{"NewestKilledMidSwing", {0, 4}, {0.2f, 0.2f}, 7},
                      OverlapCase{"OneAfterTheOther", {0, 20}, {0.2f, 0.2f}}),
    [](const auto& info) { return info.param.name; });

// The punches of one object share their start; another object's punch is its own.
TEST(OverlappingPunchesOfTwoObjects, KeepTheirOwnScales) {
  scene_test::SceneHarness harness;
  GameObject& small = *harness.world.CreateObject("Small");
  GameObject& large = *harness.world.CreateObject("Large");
  small.localScale = glm::vec3(0.5f);
  large.localScale = glm::vec3(2.0f);
  // Small is punched twice with Large in between, so a start remembered for the latest object only
  // would be lost.
  for (GameObject* o : {&small, &large, &small})
    NewTweenOn(*o).Append(PunchScaleTweener(*o, glm::vec3(kPunch), 0.2f, kVibrato, kElasticity));
  harness.RunFrames(6);
  NewTweenOn(large).Append(
      PunchScaleTweener(large, glm::vec3(kPunch), 0.2f, kVibrato, kElasticity));
  harness.RunFrames(60);
  EXPECT_EQ(small.localScale, glm::vec3(0.5f));
  EXPECT_EQ(large.localScale, glm::vec3(2.0f));
}

}  // namespace
}  // namespace engine
