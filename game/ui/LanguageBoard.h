#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The twelve languages: a tap sets the language at once on every shown text, stores it and
// marks its button.
class LanguageBoard : public engine::Component {
 public:
  engine::ObjectRef m_EnglishButtonImage, m_JapaneseButtonImage, m_CSButtonImage, m_CTButtonImage,
      m_SpanishButtonImage, m_FrenchButtonImage, m_GermanButtonImage, m_RussianButtonImage,
      m_PortugueseButtonImage, m_ItalianButtonImage, m_KoreanButtonImage, m_ArabicButtonImage;
  std::string m_CheckedSprite, m_UnCheckedSprite;
  engine::ObjectRef m_CloseImageObj;
  engine::ObjectRef m_TitleTextObj, m_TitleARImageObj;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<LanguageBoard>& b);
  void Awake() override;
  void Start() override { MarkLanguage(); }

  void OnEnglishButton();
  void OnJapaneseButton();
  void OnCSButton();
  void OnCTButton();
  void OnSpanishButton();
  void OnFrenchButton();
  void OnGermanButton();
  void OnRussianButton();
  void OnPortugueseButton();
  void OnItalianButton();
  void OnKoreanButton();
  void OnArabicButton();
  void OnCloseButton();

  // Sets the interface language: stored, the board and the title texts follow, and the text
  // package switches (Arabic keeps the package's language until the next start).
  void ChooseLanguage(int language);

 private:
  // The button image of each Const::Language value.
  std::array<engine::ObjectRef*, 12> Buttons();
  void MarkLanguage();
};

// The language button of the title: opens the language board.
class LanguageButton : public engine::Component {
 public:
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<LanguageButton>& b);
  void OnLanguageButton();
};

}  // namespace game
