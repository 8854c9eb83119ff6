/*
 * Drives the view shown after the game is cleared: its two buttons, its localized text and its
 * growing stamp. Each component starts afresh in OnEnable. For the buttons, m_OnButton blocks taps
 * while one is being handled, and pressed_ remembers for the whole showing that a tap was made,
 * which calls off the timed review request.
 */
#include "game/ui/ClearView.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/TweenerFactory.h"
#include "game/ads/AdMessages.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/OutsideLinks.h"
#include "game/ui/ReviewManager.h"
#include "game/ui/UIMessages.h"

namespace game {

void ClearButtonObj::Describe(engine::TypeBuilder<ClearButtonObj>& b) {
  b.Field("m_TitleImageObj", &ClearButtonObj::m_TitleImageObj)
      .Field("m_ReviewImageObj", &ClearButtonObj::m_ReviewImageObj);
  b.Handler(taps::OnGoTitleButton, &ClearButtonObj::OnGoTitleButton)
      .Handler(taps::OnReviewButton, &ClearButtonObj::OnReviewButton);
}

void ClearButtonObj::OnEnable() {
  m_OnButton = false;
  pressed_ = false;
  // Ends a wait left from an earlier showing; otherwise its review request or its move to the
  // title could arrive during this one.
  StopAllCoroutines();
  StartCoroutine(ReviewLater());
}

engine::Co ClearButtonObj::ReviewLater() {
  co_await engine::WaitSeconds{kReviewDelay};
  // After a review tap at 3 seconds m_OnButton is already off again at 6, but pressed_ is still
  // on, so no request follows.
  if (m_OnButton || pressed_) co_return;
  if (ReviewManager* review = ReviewManager::Instance(world())) review->RequestReview();
}

void ClearButtonObj::OnGoTitleButton() {
  if (m_OnButton) return;
  // Not released in this handler: the view is on its way to the title, and the next OnEnable
  // resets it.
  m_OnButton = true;
  pressed_ = true;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  PunchThen(m_TitleImageObj, kBoardPunchSeconds, [this] {
    const GameState& gs = ApplicationController::Shared();
    // The ad is left out in a development build, in debug mode or with noAds set; the title then
    // follows directly.
    if (!world().device().developmentBuild && !gs.onDebugMode && !gs.noAds) {
      SendToTag(tags::AdController, msgs::ShowMovieInterstitialAds);
      StartCoroutine(TitleAfterAd());
      return;
    }
    SendToTag(tags::UIController, msgs::DispTitle);
  });
}

// Leaves half a second between asking for the ad and showing the title; it does not wait for word
// that the ad has ended.
engine::Co ClearButtonObj::TitleAfterAd() {
  co_await engine::WaitSeconds{kTitleDelay};
  SendToTag(tags::UIController, msgs::DispTitle);
}

void ClearButtonObj::OnReviewButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  pressed_ = true;
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  PunchThen(m_ReviewImageObj, kBoardPunchSeconds, [this] {
    OpenLink(world(), links::GamePageAndroid);
    m_OnButton = false;
  });
}

void ClearObj::Describe(engine::TypeBuilder<ClearObj>& b) {
  b.Field("m_TextObj", &ClearObj::m_TextObj).Field("m_ARTextObj", &ClearObj::m_ARTextObj);
}

void ClearObj::OnEnable() {
  ShowTextOrArabic(m_TextObj, m_ARTextObj);
}

void ClearStamp::Describe(engine::TypeBuilder<ClearStamp>& b) {
  b.Field("m_StartSize", &ClearStamp::m_StartSize).Field("m_EndSize", &ClearStamp::m_EndSize);
}

void ClearStamp::OnEnable() {
  engine::GameObject& self = gameObject();
  // Set back first, since the last showing left the object at its end size.
  self.SetSize(m_StartSize);
  engine::GameObject* object = &self;
  const glm::vec3 end(m_EndSize, 0.0f);
  // The tween works on vec3 values, so the size travels with a zero third component that is
  // dropped again when it is applied. Both functions hold a plain pointer to the object the tween
  // is made on, which must live as long as the tween runs.
  engine::NewTweenOn(self).Append(engine::TweenVec3(
      [object] { return glm::vec3(object->rect.size, 0.0f); },
      [object](const glm::vec3& size) { object->SetSize(glm::vec2(size)); }, end, kGrowSeconds));
}

}  // namespace game
