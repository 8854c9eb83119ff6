#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The generator's output is fixed by the C++ standard, which names this value: the 10000th draw
// of the 64-bit generator seeded with 5489.
TEST(Random, GeneratorGivesTheStandardsTenThousandthValue) {
  Random random(5489);
  std::uint64_t last = 0;
  for (int i = 0; i < 10000; ++i) last = random.Next();
  EXPECT_EQ(last, 9981545732273789042u);
}

// A seeded replay draws these numbers on every build; a change here breaks recorded replays.
TEST(Random, FirstDrawsOfASeedArePinned) {
  struct IntCase {
    std::uint64_t seed;
    int lo, hi;
    std::vector<int> draws;
  };
  const IntCase ints[] = {
      {2024, 0, 8, {5, 7, 2, 3, 0, 1}},
      {7, -5, 5, {3, 5, -4, 4, -4, -5}},
      {0x5eed, INT_MIN, INT_MAX, {1631117079, -759098419, -1168132204, 159395880}},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " [" << c.lo << ", " << c.hi << "]");
    Random random(c.seed);
    std::vector<int> drawn;
    for (std::size_t i = 0; i < c.draws.size(); ++i) drawn.push_back(random.Range(c.lo, c.hi));
    EXPECT_EQ(drawn, c.draws);
  }

  Random random(99);
  const float floats[] = {0x1.79f278p-1f, 0x1.76558ep+1f, 0x1.ae2e2cp+0f, -0x1.c593p-2f};
  for (const float expected : floats) EXPECT_EQ(random.Range(-1.0f, 3.0f), expected);
}

TEST(Random, DrawsStayInRangeAndReachBothEnds) {
  struct Case {
    int lo, hi;
  };
  const Case cases[] = {{0, 1}, {-3, 3}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 2}};
  Random random(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.lo << ", " << c.hi << "]");
    int least = INT_MAX, most = INT_MIN;
    for (int i = 0; i < 1000; ++i) {
      const int v = random.Range(c.lo, c.hi);
      least = std::min(least, v);
      most = std::max(most, v);
    }
    EXPECT_EQ(least, c.lo);
    EXPECT_EQ(most, c.hi);
  }

  // Between two neighbouring floats every draw rounds to one end; the upper one is left out.
  const float lo = 2.0f;
  const float hi = std::nextafter(lo, 3.0f);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.Range(lo, hi), lo);
}

TEST(Random, EmptyOrReversedRangeGivesItsLowEndWithoutDrawing) {
  Random random(11);
  Random untouched(11);
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(4, -2), 4);
  EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(random.Range(1.5f, -1.0f), 1.5f);
  EXPECT_EQ(random.Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
