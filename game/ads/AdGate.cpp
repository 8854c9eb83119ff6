/*
 * Combines the kind of build with two flags of the shared game state; any one of the three lifts
 * the gate.
 */
#include "game/ads/AdGate.h"

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"

namespace game {

bool AdsGateBoards(const engine::World& world) {
  const GameState& gs = ApplicationController::Shared();
  return !world.device().developmentBuild && !gs.onDebugMode && !gs.noAds;
}

}  // namespace game
