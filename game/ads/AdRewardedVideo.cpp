/*
 * Sets the callbacks for the network's shared video, then loads and shows it. The type stored when
 * a video is asked for is the only link between that showing and its reward, which arrives later
 * through a callback and opens the matching board.
 */
#include "game/ads/AdRewardedVideo.h"

#include "engine/scene/World.h"
#include "game/ads/AdController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/ui/UIMessages.h"

namespace game {

void AdRewardedVideo::RequestRewardedVideo() {
  engine::AdEvents events;
  events.failedToLoad = Guarded(&AdRewardedVideo::OnFailedToLoad);
  events.started = Guarded(&AdRewardedVideo::OnStarted);
  events.rewarded = Guarded(&AdRewardedVideo::OnRewarded);
  events.closed = Guarded(&AdRewardedVideo::OnClosed);
  // Set before the first load, so that its failure already starts the retry. The same events serve
  // later loads, which is why Retry and OnClosed call Load alone.
  world().ads().SetRewardedVideoEvents(std::move(events));
  adUnitId = UnitId();
  Load();
}

void AdRewardedVideo::Load() {
  world().ads().LoadRewardedVideo(adUnitId);
}

void AdRewardedVideo::ShowRewardedVideo(int type) {
  m_PlayVideoType = type;
  if (!world().ads().rewardedVideoLoaded()) {
    SendToTag(tags::UIController, msgs::DispErrorAdsBoard);
    return;
  }
  if (AdController* controller = AdController::Find(world())) controller->DeleteAdBanner();
  world().ads().ShowRewardedVideo();
}

void AdRewardedVideo::OnFailedToLoad() {
  world().log().Info("rewarded video failed to load; retrying in 60 s");
  StartRetry();
}

void AdRewardedVideo::OnStarted() {
  // The music stops on the network's started event, not when the video is asked for.
  SendToTag(tags::GameController, msgs::StopMusic);
}

void AdRewardedVideo::OnRewarded() {
  if (m_PlayVideoType == Const::RewardedVideoType::HINT)
    SendToTag(tags::UIController, msgs::DispHintBoard);
  else if (m_PlayVideoType == Const::RewardedVideoType::ANSWER)
    SendToTag(tags::UIController, msgs::DispAnswerBoard);
}

void AdRewardedVideo::OnClosed() {
  SendToTag(tags::GameController, msgs::PlayMusic);
  if (AdController* controller = AdController::Find(world())) controller->DispAdBanner();
  // Loads only when no video is ready, so one already waiting is not requested again.
  if (!world().ads().rewardedVideoLoaded()) Load();
}

void AdRewardedVideo::OnDestroy() {
  // An empty set replaces the callbacks, because the network lives on after this component.
  world().ads().SetRewardedVideoEvents({});
}

}  // namespace game
