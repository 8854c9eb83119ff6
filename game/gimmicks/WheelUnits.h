#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "game/gimmicks/UnitShikake.h"

// Symbol wheels on the unit's overlay: digits, letters, Roman numerals, shapes and shapes turned
// in quarter turns. Nothing in the room moves; each place's symbol is its step in the unit's
// state array, drawn when the unit is created and after every press.
namespace game {

enum class WheelKind {
  Suji,         // digits 0 to 9, as texts
  Moji,         // letters A to Z, as texts, stepped up and down
  RomanSuji,    // twelve numeral images
  Zukei,        // the images of m_ZukeiSprite
  ZukeiSuji,    // place k: the images of its own set m_Zukei<k>Sprite
  ZukeiKaiten,  // one image per place, turned in quarter turns
};

// What tells the wheel classes apart.
struct WheelVariant {
  int places;
  WheelKind kind;
  PositionArray positions;
  const char* answerField;  // "m_Ango" or "m_Kaito"
  UnitTraits traits;
};

class WheelUnit : public UnitShikake {
 public:
  static constexpr int kMaxPlaces = 6;
  static constexpr int kLetters = 26;
  static constexpr int kRomanValues = 12;
  static constexpr std::array<float, 4> m_ZukeiRotateZ = {0.0f, -90.0f, -180.0f, -270.0f};

  std::string m_AngoText;         // Suji, Moji: one character per place
  std::vector<int> m_AngoValues;  // RomanSuji (values 1 to 12), Zukei, ZukeiSuji, ZukeiKaiten
  std::vector<std::string> m_RomanSujiSprite;
  std::vector<std::string> m_ZukeiSprite;
  std::vector<std::string> m_Zukei1Sprite, m_Zukei2Sprite, m_Zukei3Sprite, m_Zukei4Sprite;

  // Letters: the up handler of place k steps it back one letter, the down handler forward.
  void OnUpButton1() { Step(0, -1); }
  void OnUpButton2() { Step(1, -1); }
  void OnUpButton3() { Step(2, -1); }
  void OnUpButton4() { Step(3, -1); }
  void OnUpButton5() { Step(4, -1); }
  void OnDownButton1() { Step(0, 1); }
  void OnDownButton2() { Step(1, 1); }
  void OnDownButton3() { Step(2, 1); }
  void OnDownButton4() { Step(3, 1); }
  void OnDownButton5() { Step(4, 1); }

  // What place i shows: its text, or its image's picture name.
  std::string Shown(int place) const;

 protected:
  explicit WheelUnit(const WheelVariant& v);
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const WheelVariant& v);

 private:
  void Step(int place, int by);
  // Steps per place: 10 digits, 26 letters, 12 numerals, 4 turns, or the images of the set.
  int StepCount(int place) const;
  const std::vector<std::string>& SpritesOf(int place) const;
  void Draw(int place);

  const WheelVariant& variant_;
  std::vector<engine::ObjectRef> display_;  // the text or image of each place
};

template <const WheelVariant& V>
class WheelClass final : public WheelUnit {
 public:
  WheelClass() : WheelUnit(V) {}
  static void Describe(engine::TypeBuilder<WheelClass>& b) { DescribeVariant(b, V); }
};

inline std::span<int> Suji3Array(GameState& s) {
  return s.shikakeSuji3Pass;
}
inline std::span<int> Suji4Array(GameState& s) {
  return s.shikakeSuji4Pass;
}
inline std::span<int> Suji5Array(GameState& s) {
  return s.shikakeSuji5Pass;
}
inline std::span<int> Suji6Array(GameState& s) {
  return s.shikakeSuji6Pass;
}
inline std::span<int> Moji4Array(GameState& s) {
  return s.shikakeMoji4Pass;
}
inline std::span<int> Moji5Array(GameState& s) {
  return s.shikakeMoji5Pass;
}
inline std::span<int> RomanSuji4Array(GameState& s) {
  return s.shikakeRomanSuji4Pass;
}
inline std::span<int> Zukei3Array(GameState& s) {
  return s.shikakeZukei3Pass;
}
inline std::span<int> Zukei4Array(GameState& s) {
  return s.shikakeZukei4Pass;
}
inline std::span<int> Zukei5Array(GameState& s) {
  return s.shikakeZukei5Pass;
}
inline std::span<int> Zukei2x2Array(GameState& s) {
  return s.shikakeZukei2x2Pass;
}
inline std::span<int> ZukeiSuji2x2Array(GameState& s) {
  return s.shikakeZukei2x2SujiPass;
}
inline std::span<int> ZukeiKaiten4Array(GameState& s) {
  return s.shikakeZukeiKaiten4Pass;
}

inline constexpr UnitTraits kWheelSingle{HintForm::Single};
inline constexpr UnitTraits kWheelList{HintForm::List};
inline constexpr UnitTraits kWheelListDeleting{HintForm::List, true};

inline constexpr WheelVariant kSuji3{3, WheelKind::Suji, &Suji3Array, "m_Ango", kWheelSingle};
inline constexpr WheelVariant kSuji4{4, WheelKind::Suji, &Suji4Array, "m_Ango", kWheelListDeleting};
inline constexpr WheelVariant kSuji5{5, WheelKind::Suji, &Suji5Array, "m_Ango", kWheelListDeleting};
inline constexpr WheelVariant kSuji6{6, WheelKind::Suji, &Suji6Array, "m_Ango", kWheelList};
inline constexpr WheelVariant kMoji4{4, WheelKind::Moji, &Moji4Array, "m_Ango", kWheelSingle};
inline constexpr WheelVariant kMoji5{5, WheelKind::Moji, &Moji5Array, "m_Kaito", kWheelList};
inline constexpr WheelVariant kRomanSuji4{4, WheelKind::RomanSuji, &RomanSuji4Array, "m_Kaito",
                                          kWheelList};
inline constexpr WheelVariant kZukei3{3, WheelKind::Zukei, &Zukei3Array, "m_Ango", kWheelSingle};
inline constexpr WheelVariant kZukei4{4, WheelKind::Zukei, &Zukei4Array, "m_Ango", kWheelList};
inline constexpr WheelVariant kZukei5{5, WheelKind::Zukei, &Zukei5Array, "m_Ango", kWheelList};
inline constexpr WheelVariant kZukei2x2{4, WheelKind::Zukei, &Zukei2x2Array, "m_Ango", kWheelList};
inline constexpr WheelVariant kZukeiSuji2x2{4, WheelKind::ZukeiSuji, &ZukeiSuji2x2Array, "m_Kaito",
                                            kWheelList};
inline constexpr WheelVariant kZukeiKaiten4{4, WheelKind::ZukeiKaiten, &ZukeiKaiten4Array, "m_Ango",
                                            kWheelList};

using UnitShikakeSuji3 = WheelClass<kSuji3>;
using UnitShikakeSuji4 = WheelClass<kSuji4>;
using UnitShikakeSuji5 = WheelClass<kSuji5>;
using UnitShikakeSuji6 = WheelClass<kSuji6>;
using UnitShikakeMoji4 = WheelClass<kMoji4>;
using UnitShikakeMoji5 = WheelClass<kMoji5>;
using UnitShikakeRomanSuji4 = WheelClass<kRomanSuji4>;
using UnitShikakeZukei3 = WheelClass<kZukei3>;
using UnitShikakeZukei4 = WheelClass<kZukei4>;
using UnitShikakeZukei5 = WheelClass<kZukei5>;
using UnitShikakeZukei2x2 = WheelClass<kZukei2x2>;
using UnitShikakeZukeiSuji2x2 = WheelClass<kZukeiSuji2x2>;
using UnitShikakeZukeiKaiten4 = WheelClass<kZukeiKaiten4>;

template <class T>
void WheelUnit::DescribeVariant(engine::TypeBuilder<T>& b, const WheelVariant& v) {
  using U = WheelUnit;
  DescribeFrame(b, v.traits);
  switch (v.kind) {
    case WheelKind::Suji:
    case WheelKind::Moji:
      b.Field(v.answerField, &U::m_AngoText);
      break;
    default:
      b.Field(v.answerField, &U::m_AngoValues);
      break;
  }
  if (v.kind == WheelKind::RomanSuji) b.Field("m_RomanSujiSprite", &U::m_RomanSujiSprite);
  if (v.kind == WheelKind::Zukei || v.kind == WheelKind::ZukeiKaiten)
    b.Field("m_ZukeiSprite", &U::m_ZukeiSprite);
  if (v.kind == WheelKind::ZukeiSuji)
    b.Field("m_Zukei1Sprite", &U::m_Zukei1Sprite)
        .Field("m_Zukei2Sprite", &U::m_Zukei2Sprite)
        .Field("m_Zukei3Sprite", &U::m_Zukei3Sprite)
        .Field("m_Zukei4Sprite", &U::m_Zukei4Sprite);
  if (v.kind != WheelKind::Moji) {
    DescribeButtons(b, 1, v.places);
    return;
  }
  using H = void (U::*)();
  static constexpr H kUp[] = {&U::OnUpButton1, &U::OnUpButton2, &U::OnUpButton3, &U::OnUpButton4,
                              &U::OnUpButton5};
  static constexpr H kDown[] = {&U::OnDownButton1, &U::OnDownButton2, &U::OnDownButton3,
                                &U::OnDownButton4, &U::OnDownButton5};
  for (int k = 1; k <= v.places; ++k) {
    b.Handler(("OnUpButton" + std::to_string(k)).c_str(), kUp[k - 1]);
    b.Handler(("OnDownButton" + std::to_string(k)).c_str(), kDown[k - 1]);
  }
}

}  // namespace game
