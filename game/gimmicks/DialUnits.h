#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "game/gimmicks/GimmickParts.h"
#include "game/gimmicks/UnitShikake.h"

// Rotary dials and levers: numbered step dials, the clock hands, the cat dial (all turned step
// by step, frame by frame), the combination dial turned left and right, the crank handle and the
// four-state lever switches.
namespace game {

inline constexpr std::array<float, 8> kDialAngles = {0, -45, -90, -135, -180, -225, -270, -315};
inline constexpr std::array<float, 8> kCatDialAngles = {0, 45, 90, 135, 180, 225, 270, 315};
inline constexpr std::array<float, 12> kClockAngles = {0,   30,  60,  90,  120, 150,
                                                       180, 210, 240, 270, 300, 330};

// What tells the step-dial classes apart.
struct StepDialVariant {
  int dials;
  PositionArray positions;
  std::span<const float> angles;  // class default of m_KaitenKakudo
  UnitTraits traits;
  const char* answerField;  // "m_Ango" or "m_Kaito"
  const char* partField;    // "m_Dial" or "m_Hari": the part paths are <partField>1Pass ...
  const char* axisField;    // the enumeration's field
  bool partsUnderTag;       // m_Tag names the object the paths are resolved under
  bool catDial;             // checked against the drawn answer, two positions per value
};

// A row of dials; each press turns one dial one step forward, the position is kept in the
// unit's state array at once, and the dial turns over 1/8 s with the input lock held.
class StepDialUnit : public UnitShikake {
 public:
  static constexpr int kMaxDials = 6;

  // Authored as m_Dial1Pass ... (the clock: m_Hari1Pass, m_Hari2Pass).
  std::string m_Dial1Pass, m_Dial2Pass, m_Dial3Pass, m_Dial4Pass, m_Dial5Pass, m_Dial6Pass;
  std::string m_Tag;
  std::vector<int> m_Ango;
  Axis Type = Axis::x;
  std::vector<float> m_KaitenKakudo;
  std::vector<engine::ObjectRef> m_DialObj;
  StepDialTurn m_Turn;

  void Update() override;

 protected:
  explicit StepDialUnit(const StepDialVariant& v);
  void Create() override;
  void Destroyed() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const StepDialVariant& v);

  static constexpr std::string StepDialUnit::*kPathFields[kMaxDials] = {
      &StepDialUnit::m_Dial1Pass, &StepDialUnit::m_Dial2Pass, &StepDialUnit::m_Dial3Pass,
      &StepDialUnit::m_Dial4Pass, &StepDialUnit::m_Dial5Pass, &StepDialUnit::m_Dial6Pass};
  const StepDialVariant& variant_;
};

template <const StepDialVariant& V>
class StepDialClass final : public StepDialUnit {
 public:
  StepDialClass() : StepDialUnit(V) {}
  static void Describe(engine::TypeBuilder<StepDialClass>& b) { DescribeVariant(b, V); }
};

inline std::span<int> Dial3Array(GameState& s) {
  return s.shikakeDial3Pass;
}
inline std::span<int> Dial4Array(GameState& s) {
  return s.shikakeDial4Pass;
}
inline std::span<int> Dial5Array(GameState& s) {
  return s.shikakeDial5Pass;
}
inline std::span<int> Dial6Array(GameState& s) {
  return s.shikakeDial6Pass;
}
inline std::span<int> Tokei2Array(GameState& s) {
  return s.shikakeTokei2Pass;
}

inline constexpr StepDialVariant kDial3{
    3, &Dial3Array, kDialAngles, {HintForm::Single}, "m_Ango", "m_Dial", "Type", false, false};
inline constexpr StepDialVariant kDial4{
    4, &Dial4Array, kDialAngles, {HintForm::Single}, "m_Ango", "m_Dial", "Type", true, false};
inline constexpr StepDialVariant kDial5{
    5, &Dial5Array, kDialAngles, {HintForm::Single}, "m_Kaito", "m_Dial", "Type", false, false};
inline constexpr StepDialVariant kDial6{
    6, &Dial6Array, kDialAngles, {HintForm::Single}, "m_Ango", "m_Dial", "Type", true, false};
inline constexpr StepDialVariant kTokei2{
    2, &Tokei2Array, kClockAngles, {HintForm::List}, "m_Ango", "m_Hari", "Type", false, false};
// The cat dial of the room: its answer is drawn per game, and each drawn value a is matched by
// the two opposite positions a and a + 4.
inline constexpr StepDialVariant kNekoDial{
    6, &Dial6Array, kCatDialAngles, {HintForm::List}, nullptr, "m_Dial", "Type", false, true};

using UnitShikakeDial3 = StepDialClass<kDial3>;
using UnitShikakeDial4 = StepDialClass<kDial4>;
using UnitShikakeDial5 = StepDialClass<kDial5>;
using UnitShikakeDial6 = StepDialClass<kDial6>;
using UnitShikakeTokei2 = StepDialClass<kTokei2>;
using ShikakeNekoDial = StepDialClass<kNekoDial>;

// The safe-style dial: the code is where each turn stops before the player turns back the other
// way; the last entry counts where the dial stands.
class UnitShikakeKinkoDial final : public UnitShikake {
 public:
  static constexpr const char* kClear = "CLEAR";
  static constexpr const char* kEmpty = "0";

  std::string m_DialPass;
  std::vector<std::string> m_Kaito{"R0", "R0", "L0", "L0"};
  std::vector<std::string> m_Memori{"1", "2", "3", "4", "5", "6", "7", "8"};
  Axis Type = Axis::x;
  std::vector<float> m_KaitenKakudo{kDialAngles.begin(), kDialAngles.end()};
  engine::Color m_GuideColorOn = engine::Color::White();
  engine::Color m_GuideColorOff = engine::Color::White();
  std::vector<std::string> m_AngoTBL;
  int m_AngoIndex = 0;
  int m_DialNumber = 0;
  std::string m_BeforeChar = kClear;
  engine::ObjectRef m_DialObj;
  StepDialTurn m_Turn;

  static const UnitTraits kTraits;

  UnitShikakeKinkoDial();
  static void Describe(engine::TypeBuilder<UnitShikakeKinkoDial>& b);
  void Update() override;

 private:
  void Create() override;
  void Destroyed() override;
  void OnPress(int number) override;
  bool InputMatches() const override;
  void OnWrongInput() override { ClearCode(); }
  void ClearCode();
  void DrawGuide();
  std::string Mark(int step) const;

  CodeGuide guide_;
};

// A handle turned a full revolution left or right per press; the code is the last turns.
class UnitShikakeCrankHandle final : public UnitShikake {
 public:
  static constexpr int CONST_LEFT = 1;
  static constexpr int CONST_RIGHT = 2;
  static constexpr float kTurnSeconds = 0.6f;

  std::string m_HandlePass;
  std::vector<int> m_Kaito = std::vector<int>(5, 0);
  Axis Type = Axis::x;
  bool m_OnTurn = false;

  UnitShikakeCrankHandle();
  static void Describe(engine::TypeBuilder<UnitShikakeCrankHandle>& b);
  std::span<const int> m_InputAngoTBL() const { return buffer_.values(); }
  const char* AnswerMetByNothing() const override;

 private:
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;
  void OnWrongInput() override { buffer_.Clear(); }

  engine::ObjectRef handle_;
  CodeBuffer buffer_;
};

struct SwitchVariant {
  int levers;
  PositionArray positions;
};

// Levers with four states: neutral, up, neutral again, down. A press moves one lever on.
class SwitchUnit : public UnitShikake {
 public:
  static constexpr int SWITCH_NEUTRAL = 0;
  static constexpr int SWITCH_UP = 1;
  static constexpr int SWITCH_NEUTRAL2 = 2;
  static constexpr int SWITCH_DOWN = 3;
  static constexpr float kAngle = 35.0f;
  static constexpr float kMoveSeconds = 0.1f;
  static constexpr int kMaxLevers = 6;

  std::string m_SwitchButton1Pass, m_SwitchButton2Pass, m_SwitchButton3Pass, m_SwitchButton4Pass,
      m_SwitchButton5Pass, m_SwitchButton6Pass;
  std::vector<int> m_Ango;
  Axis Type = Axis::x;
  bool m_OnButton = false;
  std::array<glm::vec3, 4> m_ButtonRotate{};

 protected:
  explicit SwitchUnit(const SwitchVariant& v);
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const SwitchVariant& v);

  static constexpr std::string SwitchUnit::*kPathFields[kMaxLevers] = {
      &SwitchUnit::m_SwitchButton1Pass, &SwitchUnit::m_SwitchButton2Pass,
      &SwitchUnit::m_SwitchButton3Pass, &SwitchUnit::m_SwitchButton4Pass,
      &SwitchUnit::m_SwitchButton5Pass, &SwitchUnit::m_SwitchButton6Pass};
  const SwitchVariant& variant_;
  std::vector<engine::ObjectRef> levers_;
};

template <const SwitchVariant& V>
class SwitchClass final : public SwitchUnit {
 public:
  SwitchClass() : SwitchUnit(V) {}
  static void Describe(engine::TypeBuilder<SwitchClass>& b) { DescribeVariant(b, V); }
};

inline std::span<int> Switch5Array(GameState& s) {
  return s.shikakeSwitch5Pass;
}
inline std::span<int> Switch6Array(GameState& s) {
  return s.shikakeSwitch6Pass;
}
inline constexpr SwitchVariant kSwitch5{5, &Switch5Array};
inline constexpr SwitchVariant kSwitch6{6, &Switch6Array};
using UnitShikakeSwitch5 = SwitchClass<kSwitch5>;
using UnitShikakeSwitch6 = SwitchClass<kSwitch6>;

// ---- descriptions ----

template <class T>
void StepDialUnit::DescribeVariant(engine::TypeBuilder<T>& b, const StepDialVariant& v) {
  DescribeFrame(b, v.traits);
  for (int k = 1; k <= v.dials; ++k) {
    const std::string name = std::string(v.partField) + std::to_string(k) + "Pass";
    b.Field(name.c_str(), kPathFields[k - 1]);
  }
  if (v.partsUnderTag) b.Field("m_Tag", &StepDialUnit::m_Tag);
  if (v.answerField) b.Field(v.answerField, &StepDialUnit::m_Ango);
  b.Enum(v.axisField, &StepDialUnit::Type, kAxisNames);
  b.Field("m_KaitenKakudo", &StepDialUnit::m_KaitenKakudo);
  DescribeButtons(b, 1, v.dials);
}

template <class T>
void SwitchUnit::DescribeVariant(engine::TypeBuilder<T>& b, const SwitchVariant& v) {
  DescribeFrame(b, UnitTraits{HintForm::Single});
  for (int k = 1; k <= v.levers; ++k) {
    const std::string name = "m_SwitchButton" + std::to_string(k) + "Pass";
    b.Field(name.c_str(), kPathFields[k - 1]);
  }
  b.Field("m_Ango", &SwitchUnit::m_Ango);
  b.Enum("Type", &SwitchUnit::Type, kAxisNames);
  DescribeButtons(b, 1, v.levers);
}

}  // namespace game
