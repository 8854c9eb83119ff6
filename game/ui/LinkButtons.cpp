/*
 * Handles the buttons that lead out of the game, and loads the picture of one of them. Their taps
 * end in OpenLink with a key from links. The banner runs over several frames: Start hides it and
 * begins a download, Update polls until that ends, and Finish shows the banner again with either
 * the new or the authored picture. The download handle tells Update whether there is still work,
 * and the widget's enabled state doubles as the tap lock.
 */
#include "game/ui/LinkButtons.h"

#include <memory>

#include "engine/scene/World.h"
#include "engine/services/PictureDecode.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioMessages.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/OutsideLinks.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {

// Looked up afresh by each caller instead of being cached. The result is null when the chosen
// object has no RawImage, so callers must check it.
engine::RawImage* BannerOf(engine::Component& c, const engine::ObjectRef& authored) {
  engine::GameObject* o = authored ? authored.get() : &c.gameObject();
  return o ? o->GetComponent<engine::RawImage>() : nullptr;
}

}  // namespace

void KanoruBannerButton::Describe(engine::TypeBuilder<KanoruBannerButton>& b) {
  b.Field("m_BannerImage", &KanoruBannerButton::m_BannerImage);
  b.Handler(taps::OnKanoruBannerButton, &KanoruBannerButton::OnKanoruBannerButton);
}

void KanoruBannerButton::Start() {
  engine::RawImage* banner = BannerOf(*this, m_BannerImage);
  // With no widget to fill, nothing is downloaded: download_ stays 0 and Update returns at once.
  if (!banner) return;
  banner->SetEnabled(false);
  const std::string address = LinkAddress(world(), links::DeveloperBanner);
  // Finish switches the banner back on here, so a rejected address does not leave it hidden.
  if (!engine::IsHttpsAddress(address)) {
    Finish("the banner address is not an https address");
    return;
  }
  download_ = world().platform().downloader->Start(address, kMaxBytes);
  waited_ = 0.0f;
}

void KanoruBannerButton::Update() {
  if (!download_) return;
  engine::PictureDownloader& downloader = *world().platform().downloader;
  engine::DownloadResult result = downloader.Poll(download_);
  if (result.status == engine::DownloadStatus::Pending) {
    // Real time: a download is not slowed by the game's time scale.
    waited_ += world().unscaledDeltaTime();
    // The small tolerance absorbs rounding in the summed frame times: 4.99995 seconds counts as
    // timed out, 4.9998 waits another frame.
    if (waited_ + 1e-4f < kTimeoutSeconds) return;
    // Cancel needs the handle, which Finish resets to 0.
    downloader.Cancel(download_);
    Finish("no answer within 5 seconds");
    return;
  }
  if (result.status == engine::DownloadStatus::Failed) {
    Finish(result.error);
    return;
  }
  std::string error;
  // Either side above 2048 pixels is over the limit passed here, whatever the size in bytes.
  auto picture = engine::DecodePicture(result.bytes, kMaxSide, kMaxSide, error);
  if (!picture) {
    Finish(error);
    return;
  }
  engine::RawImage* banner = BannerOf(*this, m_BannerImage);
  if (banner) {
    // Width and height are read before the next line moves the picture away. A picture of 600 by
    // 200 pixels gives the object a size of 600 by 200.
    banner->gameObject().SetSize(glm::vec2(picture->width, picture->height));
    banner->texture = std::make_shared<const engine::Picture>(std::move(*picture));
  }
  Finish({});
}

// Ends the loading for success and failure alike: clearing the handle stops the polling, and
// enabling the widget allows taps.
void KanoruBannerButton::Finish(const std::string& failure) {
  download_ = 0;
  if (!failure.empty())
    world().log().Warning("developer banner: " + failure + "; the authored picture stays");
  if (engine::RawImage* banner = BannerOf(*this, m_BannerImage)) banner->SetEnabled(true);
}

void KanoruBannerButton::OnKanoruBannerButton() {
  engine::RawImage* banner = BannerOf(*this, m_BannerImage);
  if (!banner || !banner->enabled()) return;
  OpenLink(world(), links::DeveloperPage);
}

void KanoruButton::Describe(engine::TypeBuilder<KanoruButton>& b) {
  b.Handler(taps::OnKanoruButton, &KanoruButton::OnKanoruButton);
}

// The flag blocks repeated taps during the punch and is cleared before the link opens, so the
// button works again on return.
void KanoruButton::OnKanoruButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  PunchThen(engine::ObjectRef(gameObject().FindChild("Image")), kBoardPunchSeconds, [this] {
    m_OnButton = false;
    OpenLink(world(), links::DeveloperPage);
  });
}

void MyAdsBannerButton::Describe(engine::TypeBuilder<MyAdsBannerButton>& b) {
  b.Field("m_OnGames", &MyAdsBannerButton::m_OnGames);
  b.Handler(taps::OnMyAdsBannerButton, &MyAdsBannerButton::OnMyAdsBannerButton);
}

void MyAdsBannerButton::OnMyAdsBannerButton() {
  // Flags beyond the fifteenth are ignored, and a shorter list simply ends early. The cast gives
  // std::min two arguments of one type.
  const std::size_t n = std::min(m_OnGames.size(), static_cast<std::size_t>(kGames));
  // Games are numbered from 1 but flags from 0: the list 0, 1, 1 opens the links for games 2 and
  // 3.
  for (std::size_t i = 0; i < n; ++i)
    if (m_OnGames[i])
      OpenLink(world(), std::string(links::OtherGamePrefix) + std::to_string(i + 1));
}

void LineButton::Describe(engine::TypeBuilder<LineButton>& b) {
  b.Handler(taps::OnLineButton, &LineButton::OnLineButton);
}

void LineButton::OnLineButton() {
  OpenLink(world(), links::MessagingAccount);
}

void PrivacyPolicyButton::Describe(engine::TypeBuilder<PrivacyPolicyButton>& b) {
  b.Handler(taps::OnPrivacyPolicyButton, &PrivacyPolicyButton::OnPrivacyPolicyButton);
}

void PrivacyPolicyButton::OnPrivacyPolicyButton() {
  OpenLink(world(), links::PrivacyPolicy);
}

}  // namespace game
