#include "engine/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "tests/engine/scene/SceneHarness.h"

namespace engine {
namespace {

using scene_test::SceneHarness;

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() {
    object = harness.world.CreateObject("Emitter");
    system = harness.world.AddComponent<ParticleSystem>(*object);
    system->m_SpeedJitter = 0.0f;
  }
  std::vector<Particle> At(double elapsed, const glm::mat4& toWorld = glm::mat4(1.0f)) const {
    std::vector<Particle> out;
    system->AppendParticlesAt(elapsed, toWorld, out);
    return out;
  }

  SceneHarness harness{"effects"};
  std::shared_ptr<GameObject> object;
  ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, OnlyTheParticlesEmittedAndNotYetDeadAreDrawn) {
  struct Case {
    const char* what;
    float rate;
    int burst;
    bool loop;
    double elapsed;
    std::size_t count;
  };
  // Life 1 s, emitting for 1 s: a stream of 10 a second leaves one every 0.1 s.
  const Case cases[] = {
      {"the stream's first 0.55 s: 0, 0.1 .. 0.5", 10, 0, true, 0.55, 6},
      {"a loop long after its start keeps a lifetime's worth", 10, 0, true, 100000.05, 10},
      {"after the emitting time, those still living", 10, 0, false, 1.55, 4},
      {"once the last has died, none", 10, 0, false, 2.05, 0},
      {"a burst leaves all at once", 0, 5, false, 0.01, 5},
      {"and dies all at once", 0, 5, false, 1.0, 0},
      {"a burst and a stream", 10, 3, true, 0.25, 6},
      {"before the start, none", 10, 3, true, -0.1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    system->m_Rate = c.rate;
    system->m_Burst = c.burst;
    system->m_Loop = c.loop;
    EXPECT_EQ(At(c.elapsed).size(), c.count);
  }
}

TEST_F(ParticleSystemTest, SizeColourAndAlphaFollowTheLife) {
  system->m_Burst = 1;
  system->m_StartLifetime = 2.0f;
  system->m_StartSize = 0.1f;
  system->m_EndSize = 0.5f;
  system->m_StartColor = Color{1.0f, 0.8f, 0.4f, 1.0f};
  system->m_EndColor = Color{1.0f, 0.2f, 0.0f, 0.0f};
  system->m_FadeIn = 0.25f;
  const struct {
    double elapsed;
    float size, green, alpha;
  } cases[] = {
      {0.25, 0.15f, 0.725f, 0.4375f},  // an eighth of its life: half faded in
      {1.0, 0.3f, 0.5f, 0.5f},         // half its life
      {1.9, 0.48f, 0.23f, 0.05f},      // near its end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elapsed);
    const auto p = At(c.elapsed);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].size, c.size, 1e-4f);
    EXPECT_NEAR(p[0].color.g, c.green, 1e-4f);
    EXPECT_NEAR(p[0].color.a, c.alpha, 1e-4f);
  }
  // The object's scale grows the sprite with it.
  const auto scaled = At(1.0, glm::scale(glm::mat4(1.0f), glm::vec3(2.0f)));
  EXPECT_NEAR(scaled[0].size, 0.6f, 1e-4f);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheObjectsForwardAndFallInTheWorld) {
  system->m_Burst = 20;
  system->m_Speed = 1.0f;
  system->m_Spread = 20.0f;
  system->m_StartLifetime = 2.0f;
  // Turned as the room turns its rising effects: the object's forward points up.
  const glm::mat4 up = glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)) *
                       glm::mat4_cast(EulerToQuat({-90.0f, 0.0f, 0.0f}));
  for (const Particle& p : At(0.5, up)) {
    const glm::vec3 d = p.position - glm::vec3(1, 2, 3);
    EXPECT_NEAR(glm::length(d), 0.5f, 1e-4f);
    // Within the spread of straight up.
    EXPECT_GE(d.y / glm::length(d), std::cos(glm::radians(20.0f)) - 1e-4f);
  }
  // Not all along one line: the spread is used.
  const auto spread = At(0.5, up);
  EXPECT_GT(glm::distance(spread[0].position, spread[1].position), 1e-3f);
  // Gravity pulls down in the world, however the object is turned.
  system->m_Spread = 0.0f;
  system->m_Gravity = 4.0f;
  const auto fallen = At(1.0, up);
  EXPECT_NEAR(fallen[0].position.y, 2.0f + 1.0f - 2.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, TheSameMomentLooksTheSameAndSeedsDiffer) {
  system->m_Rate = 20.0f;
  system->m_Loop = true;
  system->m_Radius = 0.5f;
  system->m_Speed = 1.0f;
  system->m_Spread = 90.0f;
  const auto a = At(0.7), b = At(0.7);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  system->m_Seed = 2;
  const auto c = At(0.7);
  ASSERT_EQ(c.size(), a.size());
  int moved = 0;
  for (std::size_t i = 0; i < a.size(); ++i) moved += a[i].position != c[i].position;
  EXPECT_EQ(moved, static_cast<int>(a.size()));
  // Every start lies within the radius.
  system->m_Speed = 0.0f;
  for (const Particle& p : At(0.7)) EXPECT_LE(glm::length(p.position), 0.5f + 1e-5f);
}

TEST_F(ParticleSystemTest, AStoppedOrTimeKeepingSystemGivesNothing) {
  system->m_Loop = true;
  std::vector<Particle> out;
  system->AppendParticles(out);
  EXPECT_TRUE(out.empty());  // emits nothing: it only keeps an effect's time
  system->m_Rate = 10.0f;
  harness.RunFrames(33);
  system->AppendParticles(out);
  EXPECT_EQ(out.size(), 6u);  // 0.55 s of a 10-a-second stream
  system->Stop();
  out.clear();
  system->AppendParticles(out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace engine
