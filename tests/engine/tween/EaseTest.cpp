/*
 * Checks the easing functions and their names. Loops over the curve indices test what the curves
 * share: exact ends, clamped input, no jump near the ends and names that convert back. A table of
 * samples then pins individual shapes, and a scan of the interval tells the curves that overshoot
 * from those that must stay in range.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Relies on the enum values running from 0 to kEaseCount - 1 without gaps.
Ease EaseAt(int index) {
  return static_cast<Ease>(index);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(EaseName(EaseAt(i)));
    EXPECT_EQ(EvaluateEase(EaseAt(i), 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(EaseAt(i), 1.0f), 1.0f);
    // Out-of-range and NaN progress clamps instead of extrapolating.
    EXPECT_EQ(EvaluateEase(EaseAt(i), -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(EaseAt(i), 1.5f), 1.0f);
    EXPECT_EQ(EvaluateEase(EaseAt(i), std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(EaseTest, CurvesAreContinuousNearTheirEnds) {
  // Catches curves whose formula misses 0 or 1 and only look right thanks to the clamping.
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(EaseName(EaseAt(i)));
    // At 1e-4 from an end, a tolerance of 2e-3 admits slopes up to 20, yet a formula that stops at
    // 0.99 fails.
    EXPECT_NEAR(EvaluateEase(EaseAt(i), 1e-4f), 0.0f, 2e-3f);
    EXPECT_NEAR(EvaluateEase(EaseAt(i), 1.0f - 1e-4f), 1.0f, 2e-3f);
  }
}

struct EaseSample {
  Ease ease;
  float t;
  float expected;
};

class EaseSampleTest : public ::testing::TestWithParam<EaseSample> {};

TEST_P(EaseSampleTest, MatchesTheCurve) {
  const EaseSample& sample = GetParam();
  EXPECT_NEAR(EvaluateEase(sample.ease, sample.t), sample.expected, 1e-4f);
}

// Expected values come from the closed forms: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, OutSine at
// 1/3 is the sine of 30 degrees, InExpo at 0.9 is 2 to the power -1, and OutBounce first touches 1
// at 1/2.75.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseSampleTest,
    ::testing::Values(
        EaseSample{Ease::Linear, 0.3f, 0.3f}, EaseSample{Ease::InQuad, 0.5f, 0.25f},
        EaseSample{Ease::OutQuad, 0.5f, 0.75f}, EaseSample{Ease::InCubic, 0.5f, 0.125f},
        EaseSample{Ease::OutCubic, 0.5f, 0.875f}, EaseSample{Ease::InQuart, 0.5f, 0.0625f},
        EaseSample{Ease::OutSine, 1.0f / 3.0f, 0.5f}, EaseSample{Ease::InExpo, 0.9f, 0.5f},
        EaseSample{Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        // In-out curves are symmetric around the middle.
        EaseSample{Ease::InOutSine, 0.5f, 0.5f}, EaseSample{Ease::InOutQuad, 0.5f, 0.5f},
        EaseSample{Ease::InOutCubic, 0.5f, 0.5f}, EaseSample{Ease::InOutQuart, 0.5f, 0.5f},
        EaseSample{Ease::InOutExpo, 0.5f, 0.5f}, EaseSample{Ease::InOutBack, 0.5f, 0.5f},
        EaseSample{Ease::InOutBounce, 0.5f, 0.5f}, EaseSample{Ease::InOutQuad, 0.25f, 0.125f}));

TEST(EaseTest, BackAndElasticOvershootWhileBounceStaysInRange) {
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
  float elasticMax = 0.0f;
  float bounceMin = 1.0f;
  float bounceMax = 0.0f;
  // Running from 0.001 to 0.999 keeps the clamped ends out of the extremes.
  for (int i = 1; i < 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    elasticMax = std::max(elasticMax, EvaluateEase(Ease::OutElastic, t));
    for (Ease bounce : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
      bounceMin = std::min(bounceMin, EvaluateEase(bounce, t));
      bounceMax = std::max(bounceMax, EvaluateEase(bounce, t));
    }
  }
  EXPECT_GT(elasticMax, 1.2f);
  EXPECT_GE(bounceMin, 0.0f);
  // The slack covers float rounding where a bounce touches 1.
  EXPECT_LE(bounceMax, 1.0f + 1e-6f);
}

TEST(EaseTest, NamesRoundTripForEveryCurve) {
  for (int i = 0; i < kEaseCount; ++i) {
    const std::string_view name = EaseName(EaseAt(i));
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(EaseFromName(name), EaseAt(i)) << name;
  }
  EXPECT_EQ(EaseName(kDefaultEase), "OutQuad");
}

// Apart from case the whole word must match: an extra letter or an inner space gives nullopt, and
// so does InOutElastic, which sounds plausible but names no curve.
TEST(EaseTest, NamesIgnoreCaseAndRejectUnknownWords) {
  EXPECT_EQ(EaseFromName("outquad"), Ease::OutQuad);
  EXPECT_EQ(EaseFromName("INOUTBOUNCE"), Ease::InOutBounce);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
  EXPECT_EQ(EaseFromName("OutQuadd"), std::nullopt);
  EXPECT_EQ(EaseFromName("Out Quad"), std::nullopt);
  EXPECT_EQ(EaseFromName("InOutElastic"), std::nullopt);
}

}  // namespace
}  // namespace engine
