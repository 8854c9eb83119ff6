/*
 * Requests, removes and shows the banner through the world's ad network, and answers a failed load
 * by starting the base class's retry timer.
 */
#include "game/ads/AdBanner.h"

#include "engine/scene/World.h"

namespace game {

void AdBanner::RequestBanner() {
  engine::AdEvents events;
  events.failedToLoad = Guarded(&AdBanner::OnFailedToLoad);
  world().ads().LoadBanner(UnitId(), std::move(events));
}

void AdBanner::OnFailedToLoad() {
  world().log().Info("banner failed to load; retrying in 60 s");
  StartRetry();
}

void AdBanner::DeleteBanner() {
  // Cancels a waiting retry, which would otherwise request a banner while both should be down.
  m_OnRetry = false;
  world().ads().DestroyBanner();
  world().ads().ShowSecondBanner(false);
}

void AdBanner::DispBanner() {
  RequestBanner();
  world().ads().ShowSecondBanner(true);
}

void AdBanner::OnDestroy() {
  world().ads().DestroyBanner();
}

}  // namespace game
