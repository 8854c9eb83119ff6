#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// A particle emitter as the game sees it: it emits for `m_Duration` seconds (for ever when it
// loops), and its last particles live `m_StartLifetime` seconds longer. It is alive from Play
// until then, on the world's scaled clock. Nothing is drawn yet.
class ParticleSystem : public Component {
 public:
  float m_Duration = 1.0f;
  float m_StartLifetime = 1.0f;
  bool m_Loop = false;
  bool m_PlayOnAwake = true;

  static void Describe(TypeBuilder<ParticleSystem>& b) {
    b.Field("m_Duration", &ParticleSystem::m_Duration)
        .Field("m_StartLifetime", &ParticleSystem::m_StartLifetime)
        .Field("m_Loop", &ParticleSystem::m_Loop)
        .Field("m_PlayOnAwake", &ParticleSystem::m_PlayOnAwake);
  }

  void Awake() override;
  void Play();
  void Stop() { playing_ = false; }
  // Emitting, or particles still living.
  bool IsAlive() const;
  // This one or any of those on the object's descendants, shown or not.
  static bool IsAliveWithChildren(const class GameObject& object);

 private:
  bool playing_ = false;
  double startedAt_ = 0.0;
};

}  // namespace engine
