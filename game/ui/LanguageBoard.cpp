/*
 * Lets the player pick the interface language, and opens the board on which that is done. A tap on
 * a language ends in ChooseLanguage, which writes the shared GameState, saves it, and then brings
 * the board's title, the check marks, the tagged title texts and the text package into line.
 * MarkLanguage reads the choice back from that shared state, so the state has to be written before
 * it runs. LanguageButton is separate from the board and asks for it by a message to the UI
 * controller.
 */
#include "game/ui/LanguageBoard.h"

#include "engine/scene/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Language.h"
#include "game/core/Tags.h"
#include "game/core/TapFeedback.h"
#include "game/items/ItemMessages.h"
#include "game/ui/BoardHelpers.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {
namespace L = Const::Language;

// Used by this board's Describe alone, so they stay in the unnamed namespace; the close tap comes
// from the shared taps set.
inline constexpr engine::Msg<> kOnEnglishButton{"OnEnglishButton"};
inline constexpr engine::Msg<> kOnJapaneseButton{"OnJapaneseButton"};
inline constexpr engine::Msg<> kOnCSButton{"OnCSButton"};
inline constexpr engine::Msg<> kOnCTButton{"OnCTButton"};
inline constexpr engine::Msg<> kOnSpanishButton{"OnSpanishButton"};
inline constexpr engine::Msg<> kOnFrenchButton{"OnFrenchButton"};
inline constexpr engine::Msg<> kOnGermanButton{"OnGermanButton"};
inline constexpr engine::Msg<> kOnRussianButton{"OnRussianButton"};
inline constexpr engine::Msg<> kOnPortugueseButton{"OnPortugueseButton"};
inline constexpr engine::Msg<> kOnItalianButton{"OnItalianButton"};
inline constexpr engine::Msg<> kOnKoreanButton{"OnKoreanButton"};
inline constexpr engine::Msg<> kOnArabicButton{"OnArabicButton"};
}  // namespace

void LanguageBoard::Describe(engine::TypeBuilder<LanguageBoard>& b) {
  using B = LanguageBoard;
  // m_OnButton is run-time state and is left out here, so it starts from its initialiser.
  b.Field("m_EnglishButtonImage", &B::m_EnglishButtonImage)
      .Field("m_JapaneseButtonImage", &B::m_JapaneseButtonImage)
      .Field("m_CSButtonImage", &B::m_CSButtonImage)
      .Field("m_CTButtonImage", &B::m_CTButtonImage)
      .Field("m_SpanishButtonImage", &B::m_SpanishButtonImage)
      .Field("m_FrenchButtonImage", &B::m_FrenchButtonImage)
      .Field("m_GermanButtonImage", &B::m_GermanButtonImage)
      .Field("m_RussianButtonImage", &B::m_RussianButtonImage)
      .Field("m_PortugueseButtonImage", &B::m_PortugueseButtonImage)
      .Field("m_ItalianButtonImage", &B::m_ItalianButtonImage)
      .Field("m_KoreanButtonImage", &B::m_KoreanButtonImage)
      .Field("m_ArabicButtonImage", &B::m_ArabicButtonImage)
      .Field("m_CheckedSprite", &B::m_CheckedSprite)
      .Field("m_UnCheckedSprite", &B::m_UnCheckedSprite)
      .Field("m_CloseImageObj", &B::m_CloseImageObj)
      .Field("m_TitleTextObj", &B::m_TitleTextObj)
      .Field("m_TitleARImageObj", &B::m_TitleARImageObj);
  b.Handler(kOnEnglishButton, &B::OnEnglishButton)
      .Handler(kOnJapaneseButton, &B::OnJapaneseButton)
      .Handler(kOnCSButton, &B::OnCSButton)
      .Handler(kOnCTButton, &B::OnCTButton)
      .Handler(kOnSpanishButton, &B::OnSpanishButton)
      .Handler(kOnFrenchButton, &B::OnFrenchButton)
      .Handler(kOnGermanButton, &B::OnGermanButton)
      .Handler(kOnRussianButton, &B::OnRussianButton)
      .Handler(kOnPortugueseButton, &B::OnPortugueseButton)
      .Handler(kOnItalianButton, &B::OnItalianButton)
      .Handler(kOnKoreanButton, &B::OnKoreanButton)
      .Handler(kOnArabicButton, &B::OnArabicButton)
      .Handler(taps::OnCloseButton, &B::OnCloseButton);
}

// Filled by language constant instead of declaration order, so MarkLanguage can go straight from a
// language number to its button. The constants must be distinct and lie in 0 to 11. A further
// language needs a larger array here and in the header; an index left unfilled would stay null and
// be dereferenced in MarkLanguage. The pointers lead into this board and hold while it lives.
std::array<engine::ObjectRef*, 12> LanguageBoard::Buttons() {
  std::array<engine::ObjectRef*, 12> b{};
  b[L::ENGLISH] = &m_EnglishButtonImage;
  b[L::JAPANESE] = &m_JapaneseButtonImage;
  b[L::CHINESE_SIMPLIFIED] = &m_CSButtonImage;
  b[L::CHINESE_TRADITIONAL] = &m_CTButtonImage;
  b[L::KOREAN] = &m_KoreanButtonImage;
  b[L::SPANISH] = &m_SpanishButtonImage;
  b[L::GERMAN] = &m_GermanButtonImage;
  b[L::FRENCH] = &m_FrenchButtonImage;
  b[L::RUSSIAN] = &m_RussianButtonImage;
  b[L::ITALIAN] = &m_ItalianButtonImage;
  b[L::PORTUGUESE] = &m_PortugueseButtonImage;
  b[L::ARABIC] = &m_ArabicButtonImage;
  return b;
}

void LanguageBoard::Awake() {
  ShowTextOrArabic(m_TitleTextObj, m_TitleARImageObj);
}

// Unchecks the whole table and then checks one button, so the previously marked one need not be
// remembered.
void LanguageBoard::MarkLanguage() {
  const auto buttons = Buttons();
  const auto setSprite = [](const engine::ObjectRef& ref, const std::string& sprite) {
    // A reference that is unset, or whose object has no Image, is skipped.
    if (auto* image = ref ? ref->GetComponent<engine::Image>() : nullptr) image->m_Sprite = sprite;
  };
  for (engine::ObjectRef* ref : buttons) setSprite(*ref, m_UnCheckedSprite);
  int language = ApplicationController::Shared().language;
  // Keeps the index inside the table: 11 passes, while -1 or 12 falls back to the English button.
  // The local copy alone changes; the shared state keeps its value.
  if (language < 0 || language >= static_cast<int>(buttons.size())) language = L::ENGLISH;
  setSprite(*buttons[static_cast<std::size_t>(language)], m_CheckedSprite);
}

// Does not look at m_OnButton, so languages can be tapped one after another while the board is
// open.
void LanguageBoard::ChooseLanguage(int language) {
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  GameState& gs = ApplicationController::Shared();
  // Must come before MarkLanguage, which takes no argument and looks at this field.
  gs.language = language;
  gs.SaveLanguageProc(world().store());
  ShowTextOrArabic(m_TitleTextObj, m_TitleARImageObj);
  MarkLanguage();
  SendToAllTagged(tags::TitleLocalize, msgs::SetLocalize);
  // Going from French to Arabic leaves the package on French; going on to German then switches it
  // to German. The service may be absent, hence the null check.
  if (language != L::ARABIC)
    if (engine::Localization* text = world().localization())
      text->SetLanguage(LocalizationCode(language));
}

// The language handlers differ just in the constant they pass on; a wrong one would store another
// language and check that language's button.
void LanguageBoard::OnEnglishButton() {
  ChooseLanguage(L::ENGLISH);
}
void LanguageBoard::OnJapaneseButton() {
  ChooseLanguage(L::JAPANESE);
}
void LanguageBoard::OnCSButton() {
  ChooseLanguage(L::CHINESE_SIMPLIFIED);
}
void LanguageBoard::OnCTButton() {
  ChooseLanguage(L::CHINESE_TRADITIONAL);
}
void LanguageBoard::OnSpanishButton() {
  ChooseLanguage(L::SPANISH);
}
void LanguageBoard::OnFrenchButton() {
  ChooseLanguage(L::FRENCH);
}
void LanguageBoard::OnGermanButton() {
  ChooseLanguage(L::GERMAN);
}
void LanguageBoard::OnRussianButton() {
  ChooseLanguage(L::RUSSIAN);
}
void LanguageBoard::OnPortugueseButton() {
  ChooseLanguage(L::PORTUGUESE);
}
void LanguageBoard::OnItalianButton() {
  ChooseLanguage(L::ITALIAN);
}
void LanguageBoard::OnKoreanButton() {
  ChooseLanguage(L::KOREAN);
}
void LanguageBoard::OnArabicButton() {
  ChooseLanguage(L::ARABIC);
}

// The flag is not cleared again because the board is destroyed after the punch; until then further
// close taps neither sound nor start a second punch.
void LanguageBoard::OnCloseButton() {
  if (m_OnButton) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  m_OnButton = true;
  PunchThen(m_CloseImageObj, kQuickPunchSeconds, [this] { world().Destroy(&gameObject()); });
}

void LanguageButton::Describe(engine::TypeBuilder<LanguageButton>& b) {
  b.Handler(taps::OnLanguageButton, &LanguageButton::OnLanguageButton);
}

// This button outlives the tap, unlike the board, so the callback clears the flag and the board
// can be opened again later.
void LanguageButton::OnLanguageButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendToTag(tags::AudioMixerController, msgs::PlayTapSound);
  // The child is found by name, so renaming "Image" would leave the punch without its target.
  PunchThen(engine::ObjectRef(gameObject().FindChild("Image")), kBoardPunchSeconds, [this] {
    SendToTag(tags::UIController, msgs::DispLanguageBoard);
    m_OnButton = false;
  });
}

}  // namespace game
