/*
 * Each spawn starts a one-shot timer that hands the object back to the effect pool.
 */
#include "game/room/FX_TimeDespawn.h"

#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void FX_TimeDespawn::Describe(engine::TypeBuilder<FX_TimeDespawn>& b) {
  b.Field("m_DespawnTime", &FX_TimeDespawn::m_DespawnTime);
  b.Handler(engine::OnSpawned, &FX_TimeDespawn::OnSpawned);
}

void FX_TimeDespawn::OnSpawned() {
  // Drops a timer left from an earlier use: with a 1 second setting, a respawn at 0.4 would
  // otherwise be cut off after 0.6.
  StopAllCoroutines();
  StartCoroutine(DespawnLater());
}

engine::Co FX_TimeDespawn::DespawnLater() {
  co_await engine::WaitSeconds{m_DespawnTime};
  if (auto* pool = engine::EffectPool::Named(world(), kEffectPool)) pool->Despawn(&gameObject());
}

}  // namespace game::room
