#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// On an effect template of the pool "Effect": returns the instance `m_DespawnTime` seconds
// after each spawn.
class FX_TimeDespawn : public engine::Component {
 public:
  float m_DespawnTime = 1.0f;

  static void Describe(engine::TypeBuilder<FX_TimeDespawn>& b);
  void OnSpawned();

 private:
  engine::Co DespawnLater();
};

}  // namespace game::room
