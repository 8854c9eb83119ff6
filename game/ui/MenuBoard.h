#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// "Ver.1.0.3 (7)" for version 103 and build 7: the three digits of the version, dotted, then the
// build in brackets.
std::string VersionLabel(int versionNo, int buildNo);

// The menu of the game view: back to the title, how to play, language, credits, privacy policy,
// and in the developer mode the developer's buttons.
class MenuBoard : public engine::Component {
 public:
  engine::ObjectRef m_CloseImageObj;
  engine::ObjectRef m_GoTitleTextObj, m_HowToPlayTextObj, m_LanguageTextObj, m_PrivacyPolicyTextObj;
  engine::ObjectRef m_GoTitleARImageObj, m_HowToPlayARImageObj, m_LanguageARImageObj,
      m_PrivacyPolicyARImageObj;
  engine::ObjectRef m_VersionText;
  engine::ObjectRef m_GrpDebugButtonObj;
  bool m_OnButton = false;

  static constexpr float kTitleDelay = 0.5f;

  static void Describe(engine::TypeBuilder<MenuBoard>& b);
  void Awake() override;

  void OnGoTitleButton();
  void OnHowToPlayButton();
  void OnLanguageButton();
  void OnSpecialThanksButton();
  void OnPrivacyPolicyButton();
  void OnTestSkipButton();
  void OnCloseButton();
  void DestroyBoard();

 private:
  void OpenAndClose(engine::Msg<> opener);
  engine::Co TitleAfterAd();
  void ToTitle();
};

}  // namespace game
