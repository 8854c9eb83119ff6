/*
 * Each spawn starts a polling coroutine that ends by handing the object back to the effect pool.
 */
#include "game/room/FX_AutoDespawn.h"

#include "engine/effects/EffectPool.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void FX_AutoDespawn::Describe(engine::TypeBuilder<FX_AutoDespawn>& b) {
  b.Handler(engine::OnSpawned, &FX_AutoDespawn::OnSpawned);
}

void FX_AutoDespawn::OnSpawned() {
  // A reused instance starts its checks afresh.
  StopAllCoroutines();
  StartCoroutine(CheckAlive());
}

engine::Co FX_AutoDespawn::CheckAlive() {
  // The wait comes before the check, so an effect whose particles haven't started yet isn't taken
  // for a dead one.
  while (true) {
    co_await engine::WaitSeconds{0.5f};
    if (!engine::ParticleSystem::IsAliveWithChildren(gameObject())) break;
  }
  // Without a pool of this name the checks simply end.
  if (auto* pool = engine::EffectPool::Named(world(), kEffectPool)) pool->Despawn(&gameObject());
}

}  // namespace game::room
