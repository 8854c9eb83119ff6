#include "engine/effects/ParticleSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void ParticleSystem::Awake() {
  if (m_PlayOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  startedAt_ = world().time();
}

bool ParticleSystem::IsAlive() const {
  if (!playing_) return false;
  if (m_Loop) return true;
  // Within a frame's rounding of the end, the last particle has died.
  return world().time() - startedAt_ < static_cast<double>(m_Duration + m_StartLifetime) - 1e-4;
}

bool ParticleSystem::IsAliveWithChildren(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()); p && p->IsAlive()) return true;
  for (const auto& child : object.children())
    if (IsAliveWithChildren(*child)) return true;
  return false;
}

}  // namespace engine
