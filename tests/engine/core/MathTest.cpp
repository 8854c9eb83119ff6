// The angle between two orientations, as "expect rotation" and the room's checks compare them.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::DegreesApart;
using engine::EulerToQuat;

// The same turn built by another route, glm's own Euler constructor, as the answer pages build
// theirs: the float cosine of the half angle between the two rounds to just below 1, which a
// float formula reads as 0.04 degrees apart.
glm::quat GlmEuler(glm::vec3 degrees) {
  return glm::quat(glm::radians(degrees));
}

TEST(DegreesApart, MeasuresTurnsFromThousandthsToHalfATurn) {
  struct Case {
    const char* what;
    glm::quat a, b;
    double degrees;
  };
  const glm::quat dial = EulerToQuat({0, 0, 135});
  const std::vector<Case> cases = {
      {"the same", dial, dial, 0},
      {"built by glm about z", dial, GlmEuler({0, 0, 135}), 0},
      {"built by glm about y", EulerToQuat({0, 90, 0}), GlmEuler({0, 90, 0}), 0},
      {"-45 and 315 about z", EulerToQuat({0, 0, -45}), EulerToQuat({0, 0, 315}), 0},
      {"q and -q", dial, -dial, 0},
      {"five thousandths", EulerToQuat({0, 90, 0}), EulerToQuat({0, 90.005f, 0}), 0.005},
      {"an eighth of a turn", EulerToQuat({0, 0, 90}), dial, 45},
      {"half a turn", EulerToQuat({0, 0, 0}), EulerToQuat({0, 180, 0}), 180},
      {"a turn about another axis", EulerToQuat({90, 0, 0}), EulerToQuat({0, 0, 90}), 120},
  };
  for (const Case& c : cases) EXPECT_NEAR(DegreesApart(c.a, c.b), c.degrees, 1e-3) << c.what;
}

}  // namespace
