/*
 * Checks how an EffectPool hands out effect instances, takes them back and uses them again. Each
 * test starts with a fresh harness world, one pool on a moved and turned object, and a trace sink
 * that notes who received the spawn message. Spawn gives an active object at a world pose; Despawn
 * switches it off and puts it back under the pool, ready for a later Spawn of the same name. The
 * last test steps frames to see that a reused effect's particles start their life anew.
 */
#include "engine/effects/EffectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/WorldPose.h"
#include "tests/engine/scene/SceneHarness.h"

namespace engine {
namespace {

using scene_test::SceneHarness;

class EffectPoolTest : public ::testing::Test {
 protected:
  EffectPoolTest() {
    // The pool sits away from the origin and turned, so a pose in the world is not a local one.
    auto object = harness.world.CreateObject("Pools");
    object->localPosition = {10.0f, 0.0f, 0.0f};
    object->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    pool = harness.world.AddComponent<EffectPool>(*object);
    harness.world.SetTraceSink([this](const MessageTrace& t) {
      if (t.message == OnSpawned.name) spawnedMessages.push_back(t.receiver->name());
    });
  }

  SceneHarness harness{"effects"};
  EffectPool* pool = nullptr;
  std::vector<std::string> spawnedMessages;
};

TEST_F(EffectPoolTest, SpawnsAtTheWorldPoseAndTakesADespawnedInstanceAgain) {
  ASSERT_EQ(EffectPool::Named(harness.world, "Effect"), pool);
  EXPECT_EQ(EffectPool::Named(harness.world, "Other"), nullptr);

  GameObject* first = pool->Spawn("Spark", glm::vec3(1, 2, 3), glm::vec3(-90, 0, 0));
  ASSERT_NE(first, nullptr);
  // Taken as a local position under the pool, (1, 2, 3) would turn to (3, 2, -1) and land at (13,
  // 2, -1).
  EXPECT_NEAR(glm::distance(first->WorldPosition(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
  // q and -q are the same turn, so a dot product of 1 or of -1 is a match.
  EXPECT_NEAR(glm::abs(glm::dot(WorldRotation(*first), EulerToQuat({-90, 0, 0}))), 1.0f, 1e-5f);
  EXPECT_TRUE(pool->IsSpawned(first));
  GameObject* second = pool->Spawn("Spark", glm::vec3(0), glm::vec3(0));
  EXPECT_NE(second, first);
  EXPECT_EQ(pool->SpawnedCount("Spark"), 2);

  pool->Despawn(first);
  EXPECT_FALSE(pool->IsSpawned(first));
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool->SpawnedCount(), 1);
  // Despawning again, or something the pool never handed out, changes nothing.
  pool->Despawn(first);
  auto stranger = harness.world.CreateObject("Stranger");
  pool->Despawn(stranger.get());
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_EQ(pool->SpawnedCount(), 1);

  GameObject* again = pool->Spawn("Spark", glm::vec3(4, 5, 6), glm::vec3(0));
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_NEAR(glm::distance(again->WorldPosition(), glm::vec3(4, 5, 6)), 0.0f, 1e-5f);
  // Two instances but three messages: a reused one is told of its spawn just as a new one is.
  EXPECT_EQ(spawnedMessages, (std::vector<std::string>{"Spark", "Spark", "Spark"}));
}

TEST_F(EffectPoolTest, AMissingTemplateSpawnsNothing) {
  EXPECT_EQ(pool->Spawn("NoSuchEffect", glm::vec3(0), glm::vec3(0)), nullptr);
  EXPECT_EQ(pool->SpawnedCount(), 0);
  // A failed spawn must also be reported to the harness, not just return null.
  EXPECT_FALSE(harness.problems.empty());
}

TEST_F(EffectPoolTest, AnEffectAttachedElsewhereComesHomeWhenDespawned) {
  GameObject* steam = pool->Spawn("Steam", glm::vec3(0), glm::vec3(0));
  auto holder = harness.world.CreateObject("Holder");
  steam->SetParent(holder.get());
  pool->Despawn(steam);
  EXPECT_EQ(steam->parent(), &pool->gameObject());
  // Destroyed from outside: no longer spawned, and a new one is made in its place.
  GameObject* other = pool->Spawn("Steam", glm::vec3(0), glm::vec3(0));
  harness.world.Destroy(other);
  EXPECT_FALSE(pool->IsSpawned(other));
  EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(EffectPoolTest, ParticlesLiveTheirLongestLifeFromEachSpawn) {
  GameObject* spark = pool->Spawn("Spark", glm::vec3(0), glm::vec3(0));
  harness.RunFrames(59);  // the smoke child lives 1 s: one frame left
  EXPECT_TRUE(ParticleSystem::IsAliveWithChildren(*spark));
  harness.RunFrames(1);
  EXPECT_FALSE(ParticleSystem::IsAliveWithChildren(*spark));
  pool->Despawn(spark);
  // The result is dropped because the pool hands out the same object again, so spark below is the
  // live instance.
  pool->Spawn("Spark", glm::vec3(0), glm::vec3(0));
  EXPECT_TRUE(ParticleSystem::IsAliveWithChildren(*spark));
  GameObject* steam = pool->Spawn("Steam", glm::vec3(0), glm::vec3(0));
  // Ten seconds at 60 frames a second: the steam must outlast them without a new spawn.
  harness.RunFrames(600);
  EXPECT_TRUE(ParticleSystem::IsAliveWithChildren(*steam));
}

}  // namespace
}  // namespace engine
