#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
class World;
}

namespace game {

// The share message in a language: the game's title in that language (English for a language
// without its own), the two store links as "iOS[...] Android[...]", the developer's hashtag, and
// in Japanese a further genre hashtag. Titles and hashtags come from the data asset
// "Data/ShareMessage", the links from the outside links.
std::string ComposeShareMessage(engine::World& world, int language);

// Shares the message (with the share picture) through the platform's share service.
class ShareButton : public engine::Component {
 public:
  engine::ObjectRef m_ShareImageObj;
  engine::ObjectRef m_ShareButtonImage;
  std::string m_AppleShareImage, m_GoogleShareImage;
  std::string m_ShareImage = "Share/shareImage";
  // A label that tells the player what became of the share ("copied to the clipboard"), shown
  // for a few seconds; optional.
  engine::ObjectRef m_NoticeTextObj;
  bool m_OnButton = false;

  static constexpr float kNoticeSeconds = 3.0f;

  static void Describe(engine::TypeBuilder<ShareButton>& b);
  void OnEnable() override;
  void OnShareButton();
  void PostNativeShare();

 private:
  engine::Co HideNoticeLater();
};

}  // namespace game
