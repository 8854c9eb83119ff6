#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The developer's banner: its picture is downloaded from the developer's site when it first
// shows; until the download has ended (or failed, or timed out) the banner is switched off and
// cannot be tapped. Any failure keeps the authored picture.
class KanoruBannerButton : public engine::Component {
 public:
  engine::ObjectRef m_BannerImage;  // the raw-image widget; its own object when not authored

  static constexpr std::size_t kMaxBytes = 1024 * 1024;
  static constexpr int kMaxSide = 2048;
  static constexpr float kTimeoutSeconds = 5.0f;

  static void Describe(engine::TypeBuilder<KanoruBannerButton>& b);
  void Start() override;
  void Update() override;
  void OnKanoruBannerButton();

 private:
  void Finish(const std::string& failure);
  int download_ = 0;
  float waited_ = 0.0f;
};

// Opens the developer's page.
class KanoruButton : public engine::Component {
 public:
  bool m_OnButton = false;
  static void Describe(engine::TypeBuilder<KanoruButton>& b);
  void OnKanoruButton();
};

// Opens, in order, the store page of every other game whose flag is set.
class MyAdsBannerButton : public engine::Component {
 public:
  static constexpr int kGames = 15;
  // One flag per other game (1 set, 0 not), games 1 to 15 in order.
  std::vector<int> m_OnGames;
  static void Describe(engine::TypeBuilder<MyAdsBannerButton>& b);
  void OnMyAdsBannerButton();
};

// Opens the developer's account page of the messaging app.
class LineButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LineButton>& b);
  void OnLineButton();
};

// Opens the privacy policy.
class PrivacyPolicyButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PrivacyPolicyButton>& b);
  void OnPrivacyPolicyButton();
};

}  // namespace game
