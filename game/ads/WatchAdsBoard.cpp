/*
 * Runs the small boards around a rewarded video: the two offers and the error notice. Awake picks
 * the texts or the Arabic pictures, and a tap plays the sound, locks the board, punches the button
 * and then acts. A confirmed offer either opens its board directly, hands over to the ad
 * controller, or falls back to the error board. In each case the tapped board destroys itself at
 * the end.
 */
#include "game/ads/WatchAdsBoard.h"

#include "engine/scene/World.h"
#include "game/ads/AdController.h"
#include "game/ads/AdGate.h"
#include "game/ads/AdMessages.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/core/TapFeedback.h"
#include "game/items/ItemMessages.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {

// How strongly a tapped button's picture is punched, and for how many seconds.
constexpr float kPunch = 0.5f;
constexpr float kPunchSeconds = 0.2f;

// The boards ask this once, in Awake, so a board already open does not follow a later change of
// language.
bool Arabic() {
  return ApplicationController::Shared().language == Const::Language::ARABIC;
}

// Punches the button's picture, then runs `done`; without a picture `done` runs at once.
void PunchThen(const engine::ObjectRef& button, std::function<void()> done) {
  if (engine::GameObject* b = button.get())
    PunchTap(*b, kPunch, kPunchSeconds, std::move(done));
  else
    done();
}

}  // namespace

// T is the concrete board, so the builder describes that type while the fields and handlers come
// from the shared base.
template <class T>
void OfferBoard::DescribeOffer(engine::TypeBuilder<T>& b) {
  using O = OfferBoard;
  b.Field("m_CheckButtonObj", &O::m_CheckButtonObj)
      .Field("m_CloseButtonObj", &O::m_CloseButtonObj)
      .Field("m_TextObj", &O::m_TextObj)
      .Field("m_NetTextObj", &O::m_NetTextObj)
      .Field("m_ARTextImageObj", &O::m_ARTextImageObj)
      .Field("m_ARNetTextImageObj", &O::m_ARNetTextImageObj);
  b.Handler(taps::OnCheckButton, &O::OnCheckButton).Handler(taps::OnCloseButton, &O::OnCloseButton);
}
// The template's body is visible only here, yet the boards' Describe functions in the header call
// it. A further offer board needs its own line, or it will not link.
template void OfferBoard::DescribeOffer(engine::TypeBuilder<WatchAdsBoard>&);
template void OfferBoard::DescribeOffer(engine::TypeBuilder<WatchAdsAnswerBoard>&);

void OfferBoard::Awake() {
  const bool ar = Arabic();
  engine::SetActive(m_ARTextImageObj, ar);
  engine::SetActive(m_ARNetTextImageObj, ar);
  engine::SetActive(m_TextObj, !ar);
  engine::SetActive(m_NetTextObj, !ar);
}

void OfferBoard::OnCheckButton() {
  // The flag covers both buttons and is never reset: after the first accepted tap, neither a
  // second confirm nor a close can get in while the punch is running.
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  PunchThen(m_CheckButtonObj, [this] {
    // Comes before the destruction, as it still uses this component's world and sends messages
    // from it.
    Confirmed();
    world().Destroy(&gameObject());
  });
}

void OfferBoard::OnCloseButton() {
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  PunchThen(m_CloseButtonObj, [this] { world().Destroy(&gameObject()); });
}

void WatchAdsBoard::Confirmed() {
  if (!AdsGateBoards(world())) {
    SendToTag(tags::UIController, msgs::DispHintBoard);
  } else if (AdController* ads = AdController::Find(world())) {
    // Finding the controller does not mean a video is ready; if none is loaded, the video
    // component sends for the error board itself.
    ads->ShowMovieAds();
  } else {
    // A build whose scene lacks the ad object cannot show a video: say so.
    SendToTag(tags::UIController, msgs::DispErrorAdsBoard);
  }
}

// The same three outcomes as for the hint, but the free path and the video's reward lead to the
// answer board.
void WatchAdsAnswerBoard::Confirmed() {
  if (!AdsGateBoards(world())) {
    SendToTag(tags::UIController, msgs::DispAnswerBoard);
  } else if (AdController* ads = AdController::Find(world())) {
    ads->ShowMovieAdsForAnswer();
  } else {
    SendToTag(tags::UIController, msgs::DispErrorAdsBoard);
  }
}

void ErrorMovieAdBoard::Describe(engine::TypeBuilder<ErrorMovieAdBoard>& b) {
  using E = ErrorMovieAdBoard;
  b.Field("m_CloseButtonObj", &E::m_CloseButtonObj)
      .Field("m_Text1Obj", &E::m_Text1Obj)
      .Field("m_Text2Obj", &E::m_Text2Obj)
      .Field("m_ARTextImage1Obj", &E::m_ARTextImage1Obj)
      .Field("m_ARTextImage2Obj", &E::m_ARTextImage2Obj);
  b.Handler(taps::OnCloseButton, &E::OnCloseButton);
}

void ErrorMovieAdBoard::Awake() {
  const bool ar = Arabic();
  engine::SetActive(m_ARTextImage1Obj, ar);
  engine::SetActive(m_ARTextImage2Obj, ar);
  engine::SetActive(m_Text1Obj, !ar);
  engine::SetActive(m_Text2Obj, !ar);
}

void ErrorMovieAdBoard::OnCloseButton() {
  // Keeps a second tap during the punch from repeating the sound and the destruction.
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  PunchThen(m_CloseButtonObj, [this] { world().Destroy(&gameObject()); });
}

}  // namespace game
