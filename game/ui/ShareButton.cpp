/*
 * Builds a localised share text and hands it to the platform's share service when the button is
 * tapped. OnShareButton locks the button, plays the sound and punches the picture; after the punch
 * it unlocks, and PostNativeShare composes the message for the current language and shares it. If
 * the service returns a notice, it is logged and put on the label, and the HideNoticeLater
 * coroutine hides it again.
 */
#include "game/ui/ShareButton.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Data.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Language.h"
#include "game/core/Tags.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/OutsideLinks.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {
constexpr std::string_view kShareAsset = "Data/ShareMessage";

// Accepts a null table, so a caller can pass on the result of a failed lookup. A missing key or a
// value that is not text also gives an empty string.
std::string Entry(const engine::Data* table, std::string_view key) {
  const engine::Data* d = table ? table->Find(key) : nullptr;
  return d && d->IsString() ? d->AsString() : std::string();
}
}  // namespace

std::string ComposeShareMessage(engine::World& world, int language) {
  const engine::Data* asset = world.content().GetData(kShareAsset);
  const engine::Data* titles = asset ? asset->Find("titles") : nullptr;
  // Arabic runs the text package in English, but the share title has its own entry.
  const std::string code =
      language == Const::Language::ARABIC ? "ar" : std::string(LocalizationCode(language));
  std::string title = Entry(titles, code);
  if (title.empty()) title = Entry(titles, "en");
  // A missing link leaves its brackets empty, as in "iOS[] Android[...]", and the rest of the
  // message keeps its shape.
  std::string message = title + " iOS[" + LinkAddress(world, links::GamePageIOS) + "] Android[" +
                        LinkAddress(world, links::GamePageAndroid) + "] " + Entry(asset, "hashtag");
  if (language == Const::Language::JAPANESE) message += " " + Entry(asset, "hashtagJapanese");
  return message;
}

void ShareButton::Describe(engine::TypeBuilder<ShareButton>& b) {
  b.Field("m_ShareImageObj", &ShareButton::m_ShareImageObj)
      .Field("m_ShareButtonImage", &ShareButton::m_ShareButtonImage)
      .Field("m_AppleShareImage", &ShareButton::m_AppleShareImage)
      .Field("m_GoogleShareImage", &ShareButton::m_GoogleShareImage)
      .Field("m_ShareImage", &ShareButton::m_ShareImage)
      .Field("m_NoticeTextObj", &ShareButton::m_NoticeTextObj);
  b.Handler(taps::OnShareButton, &ShareButton::OnShareButton);
}

void ShareButton::OnEnable() {
  engine::SetActive(m_NoticeTextObj, false);
  if (auto* image =
          m_ShareButtonImage ? m_ShareButtonImage->GetComponent<engine::Image>() : nullptr)
    image->m_Sprite = m_GoogleShareImage;
}

void ShareButton::OnShareButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  PunchThen(m_ShareImageObj, kBoardPunchSeconds, [this] {
    // Unlocked before the share call, so the button can be used again whatever the outcome is.
    m_OnButton = false;
    PostNativeShare();
  });
}

void ShareButton::PostNativeShare() {
  const std::string message =
      ComposeShareMessage(world(), ApplicationController::Shared().language);
  const engine::ShareOutcome outcome = world().platform().share->Share(message, m_ShareImage);
  if (outcome.notice.empty()) return;
  world().log().Info("share: " + outcome.notice);
  if (auto* text = m_NoticeTextObj ? m_NoticeTextObj->GetComponent<engine::Text>() : nullptr) {
    text->SetText(outcome.notice);
    m_NoticeTextObj->SetActive(true);
    // An earlier notice may still have its hide pending. Without this stop, a second share two
    // seconds after the first would lose its notice after one second instead of three.
    StopAllCoroutines();
    StartCoroutine(HideNoticeLater());
  }
}

engine::Co ShareButton::HideNoticeLater() {
  co_await engine::WaitSeconds{kNoticeSeconds};
  engine::SetActive(m_NoticeTextObj, false);
}

}  // namespace game
