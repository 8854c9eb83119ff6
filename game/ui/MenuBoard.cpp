/*
 * Runs the in-game menu, from which the player returns to the title, opens another board or closes
 * the menu. Boards are not created here: the menu sends the UI controller a message and then
 * destroys itself. m_OnButton is shared by most of the handlers, so the first accepted tap locks
 * out the others that check it. The way to the title may first ask for an advertisement and wait
 * briefly.
 */
#include "game/ui/MenuBoard.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/ads/AdMessages.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/OutsideLinks.h"
#include "game/ui/UIMessages.h"

namespace game {

std::string VersionLabel(int versionNo, int buildNo) {
  const std::string digits = std::to_string(versionNo);
  std::string label = "Ver.";
  for (std::size_t i = 0; i < digits.size(); ++i) label += (i ? "." : "") + digits.substr(i, 1);
  return label + " (" + std::to_string(buildNo) + ")";
}

void MenuBoard::Describe(engine::TypeBuilder<MenuBoard>& b) {
  using M = MenuBoard;
  b.Field("m_CloseImageObj", &M::m_CloseImageObj)
      .Field("m_GoTitleTextObj", &M::m_GoTitleTextObj)
      .Field("m_HowToPlayTextObj", &M::m_HowToPlayTextObj)
      .Field("m_LanguageTextObj", &M::m_LanguageTextObj)
      .Field("m_PrivacyPolicyTextObj", &M::m_PrivacyPolicyTextObj)
      .Field("m_GoTitleARImageObj", &M::m_GoTitleARImageObj)
      .Field("m_HowToPlayARImageObj", &M::m_HowToPlayARImageObj)
      .Field("m_LanguageARImageObj", &M::m_LanguageARImageObj)
      .Field("m_PrivacyPolicyARImageObj", &M::m_PrivacyPolicyARImageObj)
      .Field("m_VersionText", &M::m_VersionText)
      .Field("m_GrpDebugButtonObj", &M::m_GrpDebugButtonObj);
  b.Handler(taps::OnGoTitleButton, &M::OnGoTitleButton)
      .Handler(taps::OnHowToPlayButton, &M::OnHowToPlayButton)
      .Handler(taps::OnLanguageButton, &M::OnLanguageButton)
      .Handler(taps::OnSpecialThanksButton, &M::OnSpecialThanksButton)
      .Handler(taps::OnPrivacyPolicyButton, &M::OnPrivacyPolicyButton)
      .Handler(taps::OnTestSkipButton, &M::OnTestSkipButton)
      .Handler(taps::OnCloseButton, &M::OnCloseButton)
      .Handler(msgs::DestroyBoard, &M::DestroyBoard);
}

// Texts and pictures are chosen once, when the board is created; the language board is opened by
// closing this one, so a new menu picks up the change.
void MenuBoard::Awake() {
  const GameState& gs = ApplicationController::Shared();
  ShowTextOrArabic(m_GoTitleTextObj, m_GoTitleARImageObj);
  ShowTextOrArabic(m_HowToPlayTextObj, m_HowToPlayARImageObj);
  ShowTextOrArabic(m_LanguageTextObj, m_LanguageARImageObj);
  ShowTextOrArabic(m_PrivacyPolicyTextObj, m_PrivacyPolicyARImageObj);
  if (auto* text = m_VersionText ? m_VersionText->GetComponent<engine::Text>() : nullptr)
    text->SetText(VersionLabel(gs.versionNo, gs.buildNo));
  engine::SetActive(m_GrpDebugButtonObj, gs.onDebugMode);
}

void MenuBoard::OnGoTitleButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  const GameState& gs = ApplicationController::Shared();
  // Any one of the three conditions skips the advertisement and goes to the title at once: a
  // development build, the debug mode, or the noAds flag.
  if (!world().device().developmentBuild && !gs.onDebugMode && !gs.noAds) {
    SendToTag(tags::AdController, msgs::ShowMovieInterstitialAds);
    StartCoroutine(TitleAfterAd());
    return;
  }
  ToTitle();
}

// The wait is a fixed half second and does not depend on the advertisement's progress. m_OnButton
// stays set meanwhile, so a second tap cannot start another return to the title.
engine::Co MenuBoard::TitleAfterAd() {
  co_await engine::WaitSeconds{kTitleDelay};
  ToTitle();
}

void MenuBoard::ToTitle() {
  SendToTag(tags::UIController, msgs::DispTitle);
  DestroyBoard();
}

// Shared by the buttons that replace the menu with another board. There is no punch here, so the
// menu goes immediately, and the flag needs no reset.
void MenuBoard::OpenAndClose(engine::Msg<> opener) {
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  SendToTag(tags::UIController, opener);
  DestroyBoard();
}

void MenuBoard::OnHowToPlayButton() {
  OpenAndClose(msgs::DispHowToPlayBoard);
}
void MenuBoard::OnLanguageButton() {
  OpenAndClose(msgs::DispLanguageBoard);
}
void MenuBoard::OnSpecialThanksButton() {
  OpenAndClose(msgs::DispSpecialThanksBoard);
}

// Leaves the menu open and the flag untouched, since the player comes back to the same board.
void MenuBoard::OnPrivacyPolicyButton() {
  OpenLink(world(), links::PrivacyPolicy);
}

void MenuBoard::OnTestSkipButton() {
  SendToTag(tags::UIController, msgs::DispTestSkipBoard);
  DestroyBoard();
}

void MenuBoard::OnCloseButton() {
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  // Destruction waits for the punch because the animated image belongs to the closing control; the
  // flag set above keeps the other guarded buttons quiet until then.
  PunchThen(m_CloseImageObj, kBoardPunchSeconds, [this] { DestroyBoard(); });
}

// Also registered as a message handler, so other objects can close the menu without going through
// a button.
void MenuBoard::DestroyBoard() {
  world().Destroy(&gameObject());
}

}  // namespace game
