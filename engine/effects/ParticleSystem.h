#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

class GameObject;

// How a particle's sprite lies over what is behind it: smoke and steam cover it (alpha), fire
// and sparkles add their light to it (additive).
enum class ParticleBlend { Alpha, Additive };
// The sprite's shape, drawn without a picture: a soft round puff, a four-pointed glint, or a
// small hard dot (a chip, a spark).
enum class ParticleSprite { Soft, Star, Dot };

// One particle as it is drawn this frame, in the world.
struct Particle {
  glm::vec3 position{0.0f};
  float size = 0.0f;      // the sprite's width in world units
  float rotation = 0.0f;  // radians, about the line of sight
  Color color;            // alpha included
};

// A particle emitter. It emits for `m_Duration` seconds (for ever when it loops) and each
// particle lives `m_StartLifetime` seconds, so it is alive from Play until its last particle has
// died, on the world's scaled clock.
//
// The particles are not stepped frame by frame: each one's whole life follows from its number
// and the emitter's seed (where it starts, its speed and turn), so where it is at any moment is
// worked out when it is drawn. A headless run pays nothing for them, and the same moment always
// looks the same. `m_Burst` particles leave at the start and `m_Rate` a second after them; each
// starts within `m_Radius` of the object's origin and flies along the object's +z within
// `m_Spread` degrees at `m_Speed` (give or take `m_SpeedJitter` of it), moving with its object
// and falling under `m_Gravity` (world units/s² down; below 0 it rises). Over its life its size
// goes from `m_StartSize` to `m_EndSize` (world units, times the object's scale) and its colour
// and alpha from `m_StartColor` to `m_EndColor`, its alpha rising from 0 over the first
// `m_FadeIn` of its life so that new particles do not pop in.
class ParticleSystem : public Component {
 public:
  float m_Duration = 1.0f;
  float m_StartLifetime = 1.0f;
  bool m_Loop = false;
  bool m_PlayOnAwake = true;
  float m_Rate = 0.0f;
  int m_Burst = 0;
  float m_Radius = 0.0f;
  float m_Speed = 0.0f;
  float m_SpeedJitter = 0.25f;
  float m_Spread = 0.0f;
  float m_Gravity = 0.0f;
  float m_StartSize = 0.1f;
  float m_EndSize = 0.1f;
  Color m_StartColor = Color::White();
  Color m_EndColor = Color::White(0.0f);
  float m_FadeIn = 0.0f;
  float m_Spin = 0.0f;  // degrees a second, each particle one way or the other
  ParticleBlend m_Blend = ParticleBlend::Alpha;
  ParticleSprite m_Sprite = ParticleSprite::Soft;
  int m_Seed = 1;

  static void Describe(TypeBuilder<ParticleSystem>& b) {
    b.Field("m_Duration", &ParticleSystem::m_Duration)
        .Field("m_StartLifetime", &ParticleSystem::m_StartLifetime)
        .Field("m_Loop", &ParticleSystem::m_Loop)
        .Field("m_PlayOnAwake", &ParticleSystem::m_PlayOnAwake)
        .Field("m_Rate", &ParticleSystem::m_Rate)
        .Field("m_Burst", &ParticleSystem::m_Burst)
        .Field("m_Radius", &ParticleSystem::m_Radius)
        .Field("m_Speed", &ParticleSystem::m_Speed)
        .Field("m_SpeedJitter", &ParticleSystem::m_SpeedJitter)
        .Field("m_Spread", &ParticleSystem::m_Spread)
        .Field("m_Gravity", &ParticleSystem::m_Gravity)
        .Field("m_StartSize", &ParticleSystem::m_StartSize)
        .Field("m_EndSize", &ParticleSystem::m_EndSize)
        .Field("m_StartColor", &ParticleSystem::m_StartColor)
        .Field("m_EndColor", &ParticleSystem::m_EndColor)
        .Field("m_FadeIn", &ParticleSystem::m_FadeIn)
        .Field("m_Spin", &ParticleSystem::m_Spin)
        .Enum("m_Blend", &ParticleSystem::m_Blend,
              {{"Alpha", ParticleBlend::Alpha}, {"Additive", ParticleBlend::Additive}})
        .Enum("m_Sprite", &ParticleSystem::m_Sprite,
              {{"Soft", ParticleSprite::Soft},
               {"Star", ParticleSprite::Star},
               {"Dot", ParticleSprite::Dot}})
        .Field("m_Seed", &ParticleSystem::m_Seed);
  }

  void Awake() override;
  void Play();
  void Stop() { playing_ = false; }
  // Emitting, or particles still living.
  bool IsAlive() const;
  // This one or any of those on the object's descendants, shown or not.
  static bool IsAliveWithChildren(const class GameObject& object);

  // Whether it ever gives particles to draw (a system that only keeps an effect's time emits
  // none).
  bool Emits() const { return m_Rate > 0.0f || m_Burst > 0; }
  // The living particles at the world's present moment, placed by the object's world matrix,
  // appended to `out` oldest first.
  void AppendParticles(std::vector<Particle>& out) const;
  // The same `elapsed` seconds after Play, for an object at `toWorld`.
  void AppendParticlesAt(double elapsed, const glm::mat4& toWorld,
                         std::vector<Particle>& out) const;

 private:
  void AppendOne(std::uint32_t index, float age, const glm::mat4& toWorld, float scale,
                 std::vector<Particle>& out) const;
  bool playing_ = false;
  double startedAt_ = 0.0;
};

}  // namespace engine
