/*
 * Counts game time after a failed load and calls Retry once the limit is passed.
 */
#include "game/ads/AdUnit.h"

#include "engine/scene/World.h"

namespace game {

void AdUnit::StartRetry() {
  m_RetryTimer = 0.0f;
  m_OnRetry = true;
}

void AdUnit::Update() {
  if (!m_OnRetry) return;
  m_RetryTimer += world().deltaTime();
  if (m_RetryTimer > kRetrySeconds) {
    // Cleared before Retry, so that a failure reported during it can start the timer afresh.
    m_OnRetry = false;
    Retry();
  }
}

}  // namespace game
