/*
 * Passes advertising calls on to the components for the separate kinds of ad, which sit on the
 * same game object. Each is looked up at the time of the call and skipped when absent, so the
 * object may carry only some of them. Start brings the network up, and InitAdProc makes the first
 * requests.
 */
#include "game/ads/AdController.h"

#include "engine/scene/World.h"
#include "game/ads/AdBanner.h"
#include "game/ads/AdInterstitial.h"
#include "game/ads/AdMessages.h"
#include "game/ads/AdRewardedVideo.h"
#include "game/core/Const.h"
#include "game/core/Tags.h"

namespace game {

void AdController::Describe(engine::TypeBuilder<AdController>& b) {
  b.Field("m_TestDeviceId", &AdController::m_TestDeviceId);
  b.Handler(msgs::InitAdProc, &AdController::InitAdProc)
      .Handler(msgs::ShowMovieInterstitialAds, &AdController::ShowMovieInterstitialAds);
}

// Null when no object has the tag or the object lacks this component, so callers must test the
// result.
AdController* AdController::Find(engine::World& world) {
  engine::GameObject* o = world.FindWithTag(tags::AdController);
  return o ? o->GetComponent<AdController>() : nullptr;
}

AdBanner* AdController::banner() const {
  return gameObject().GetComponent<AdBanner>();
}
AdInterstitial* AdController::interstitial() const {
  return gameObject().GetComponent<AdInterstitial>();
}
AdRewardedVideo* AdController::video() const {
  return gameObject().GetComponent<AdRewardedVideo>();
}

void AdController::Start() {
  // The network starts without being waited for.
  if (world().ads().available()) world().ads().Initialize(m_TestDeviceId);
}

void AdController::InitAdProc() {
  if (!world().ads().available()) return;
  if (AdBanner* b = banner()) b->RequestBanner();
  if (AdInterstitial* i = interstitial()) i->RequestInterstitial();
  if (AdRewardedVideo* v = video()) v->RequestRewardedVideo();
  // The second banner is not part of AdBanner's request, so it is switched on here, even when the
  // object has no AdBanner.
  world().ads().ShowSecondBanner(true);
}

void AdController::ShowMovieInterstitialAds() {
  if (AdInterstitial* i = interstitial()) i->ShowInterstitial();
}

void AdController::ShowMovieAds() {
  // The video component stores this type and uses it to choose the board once the reward arrives.
  if (AdRewardedVideo* v = video()) v->ShowRewardedVideo(Const::RewardedVideoType::HINT);
}

void AdController::ShowMovieAdsForAnswer() {
  if (AdRewardedVideo* v = video()) v->ShowRewardedVideo(Const::RewardedVideoType::ANSWER);
}

void AdController::DeleteAdBanner() {
  if (AdBanner* b = banner()) b->DeleteBanner();
}

void AdController::DispAdBanner() {
  if (AdBanner* b = banner()) b->DispBanner();
}

}  // namespace game
