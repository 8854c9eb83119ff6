#pragma once

#include <string>

#include "game/ads/AdUnit.h"
#include "game/core/Const.h"

namespace game {

// The rewarded video that pays for one view of a hint or an answer. The network's one shared
// video is loaded at start-up and again after every showing; its reward opens the board of the
// type it was shown for. No video ready gives the error board. Nothing is remembered: the next
// view needs the next video.
class AdRewardedVideo : public AdUnit {
 public:
  std::string adUnitId;
  // Const::RewardedVideoType of the video last shown.
  int m_PlayVideoType = Const::RewardedVideoType::HINT;

  static void Describe(engine::TypeBuilder<AdRewardedVideo>& b) { DescribeUnit(b); }

  void RequestRewardedVideo();
  void ShowRewardedVideo(int type);
  void OnDestroy() override;

 protected:
  void Retry() override { Load(); }

 private:
  void Load();
  void OnFailedToLoad();
  void OnStarted();
  void OnRewarded();
  void OnClosed();
};

}  // namespace game
