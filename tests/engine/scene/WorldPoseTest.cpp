#include "engine/scene/WorldPose.h"

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/engine/scene/SceneHarness.h"

namespace engine {
namespace {

bool SameTurn(const glm::quat& a, const glm::quat& b) {
  return glm::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - 1e-5f;
}

// A foot two levels below a turned, moved and scaled body, as the bird carries the jewel.
TEST(WorldPose, AnObjectMovedUnderAnotherParentKeepsItsPlaceAndTurnInTheWorld) {
  scene_test::SceneHarness harness;
  auto body = harness.world.CreateObject("Body");
  body->localPosition = {1, 2, 3};
  body->SetLocalEulerAngles({10, 70, -20});
  body->localScale = glm::vec3(2.0f);
  auto foot = harness.world.CreateObject("Foot", body.get());
  foot->localPosition = {0, -0.5f, 0.25f};
  foot->SetLocalEulerAngles({0, 0, 30});
  auto jewel = harness.world.CreateObject("Jewel");
  jewel->localPosition = {4, 1, -2};
  jewel->SetLocalEulerAngles({-50, 90, -108});
  const glm::vec3 place = jewel->WorldPosition();
  const glm::quat turn = WorldRotation(*jewel);

  SetParentKeepingWorldPose(*jewel, foot.get());
  EXPECT_EQ(jewel->parent(), foot.get());
  EXPECT_LT(glm::distance(jewel->WorldPosition(), place), 1e-4f);
  EXPECT_TRUE(SameTurn(WorldRotation(*jewel), turn));

  // Carried along, then let go where it has got to.
  body->localPosition += glm::vec3(0, 1, 0);
  const glm::vec3 carried = jewel->WorldPosition();
  EXPECT_LT(glm::distance(carried, place + glm::vec3(0, 1, 0)), 1e-4f);
  SetParentKeepingWorldPose(*jewel, nullptr);
  EXPECT_LT(glm::distance(jewel->localPosition, carried), 1e-4f);
  EXPECT_TRUE(SameTurn(jewel->localRotation, turn));

  // World angles set under a turned parent read back as such.
  SetWorldEulerAngles(*foot, {0, 0, 105});
  EXPECT_TRUE(SameTurn(WorldRotation(*foot), EulerToQuat({0, 0, 105})));
}

}  // namespace
}  // namespace engine
