/*
 * Keeps an interstitial ready through a cycle of loading, showing, closing and loading again.
 * Showing takes the banner down and stops the music, and closing brings both back.
 */
#include "game/ads/AdInterstitial.h"

#include "engine/scene/World.h"
#include "game/ads/AdController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"

namespace game {

void AdInterstitial::RequestInterstitial() {
  engine::AdNetwork& ads = world().ads();
  // The flag is set after a close or a failed load, when an old ad is still held; the very first
  // request has nothing to destroy.
  if (is_close_interstitial) ads.DestroyInterstitial();
  engine::AdEvents events;
  events.failedToLoad = Guarded(&AdInterstitial::OnFailedToLoad);
  events.closed = Guarded(&AdInterstitial::OnClosed);
  ads.LoadInterstitial(UnitId(), std::move(events));
  is_close_interstitial = false;
}

void AdInterstitial::ShowInterstitial() {
  if (!world().ads().interstitialLoaded()) return;
  if (AdController* controller = AdController::Find(world())) controller->DeleteAdBanner();
  SendToTag(tags::GameController, msgs::StopMusic);
  world().ads().ShowInterstitial();
}

void AdInterstitial::OnClosed() {
  is_close_interstitial = true;
  RequestInterstitial();
  SendToTag(tags::GameController, msgs::PlayMusic);
  if (AdController* controller = AdController::Find(world())) controller->DispAdBanner();
}

void AdInterstitial::OnFailedToLoad() {
  world().log().Info("interstitial failed to load; retrying in 60 s");
  StartRetry();
}

void AdInterstitial::Retry() {
  // A failed ad is treated like a closed one, so that the request destroys it before loading
  // again.
  is_close_interstitial = true;
  RequestInterstitial();
}

void AdInterstitial::OnDestroy() {
  world().ads().DestroyInterstitial();
}

}  // namespace game
