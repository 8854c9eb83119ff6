/*
 * Lays out units whose parts each hold one value of a code, with the values in the game state and
 * the answer in the unit. Colour and height buttons each share one base class driven by a variant
 * table, and a class template turns each table into a type of its own. The table supplies the
 * button count, the state array and the fields to register, while the base does the work. The
 * sliders, the abacus and the two object-height units are separate classes with fixed counts.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "game/gimmicks/GimmickParts.h"
#include "game/gimmicks/UnitShikake.h"

// Selectors: each of several room parts is set to one of a few values (a colour, a slider stop,
// a number of beads, a height), and the values together are the code. The values live in the
// unit's state array, so they survive leaving the screen.
namespace game {

// The room's palettes of the colour buttons, on the object tagged "RoomController".
class ShikakeIroAwaseColor3 : public engine::Component {
 public:
  // ColorButtonUnit wraps by this vector's size, so three is only the default and a different
  // length changes how many colours a press steps through.
  std::vector<engine::Color> m_Color = std::vector<engine::Color>(3, engine::Color::White());
  static void Describe(engine::TypeBuilder<ShikakeIroAwaseColor3>& b) {
    b.Field("m_Color", &ShikakeIroAwaseColor3::m_Color);
  }
};
class ShikakeIroAwaseColor : public engine::Component {
 public:
  // Six by default; as with the three-colour palette, the actual length decides where a press
  // wraps.
  std::vector<engine::Color> m_Color = std::vector<engine::Color>(6, engine::Color::White());
  static void Describe(engine::TypeBuilder<ShikakeIroAwaseColor>& b) {
    b.Field("m_Color", &ShikakeIroAwaseColor::m_Color);
  }
};

// The unit keeps a reference to its variant, so a variant must outlive the units made from it. The
// constexpr ones below last for the whole program.
struct ColorButtonVariant {
  int buttons;
  // Gives the part of the game state that holds each button's colour index. It is indexed up to
  // buttons - 1 without a check, so it must have at least that many entries.
  PositionArray positions;
  UnitTraits traits;
  bool threeColourPalette;  // ShikakeIroAwaseColor3, else ShikakeIroAwaseColor
  bool canPush;             // m_OnMoveButton and the push fields exist
};

// Buttons that step through the room's palette, one colour per press.
class ColorButtonUnit : public UnitShikake {
 public:
  std::string m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass, m_Button5Pass,
      m_Button6Pass;
  // The answer, one palette index per button; the constructor sizes it from the variant.
  std::vector<int> m_Kaito;
  // While this is false a press changes the colour without moving the button.
  bool m_OnMoveButton = false;
  Hoko OsuHoko = Hoko::forward;
  float m_MoveValue = 0.01f;
  // Held from the start of a push until the button is back out.
  bool m_OnButton = false;

 protected:
  explicit ColorButtonUnit(const ColorButtonVariant& v);
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const ColorButtonVariant& v);

 private:
  const std::vector<engine::Color>* Palette() const;
  void Paint(int button);

  // Chosen at construction and unchanged for the life of the unit.
  const ColorButtonVariant& variant_;
  std::vector<engine::ObjectRef> buttons_;
  // Set in Create; until then Palette has no room to search.
  engine::ObjectRef room_;
};

// Each variant passed by reference makes a distinct type with its own Describe, although the
// behaviour is all in the base. The argument must be an object with static storage, as the tables
// below are.
template <const ColorButtonVariant& V>
class ColorButtonClass final : public ColorButtonUnit {
 public:
  ColorButtonClass() : ColorButtonUnit(V) {}
  static void Describe(engine::TypeBuilder<ColorButtonClass>& b) { DescribeVariant(b, V); }
};

// Returning a span hides the array's length, so the three-button and six-button variants share one
// function type.
inline std::span<int> IroAwase3Array(GameState& s) {
  return s.shikakeIroAwase3Pass;
}
inline std::span<int> IroAwase6Array(GameState& s) {
  return s.shikakeIroAwase6Pass;
}
// Three buttons on the three-colour palette with the push fields; the next has six on the other
// palette and never pushes.
inline constexpr ColorButtonVariant kIroAwase3{3, &IroAwase3Array, {HintForm::Single}, true, true};
inline constexpr ColorButtonVariant kIroAwase6{6, &IroAwase6Array, {HintForm::List}, false, false};
using UnitShikakeIroAwase3 = ColorButtonClass<kIroAwase3>;
using UnitShikakeIroAwase6 = ColorButtonClass<kIroAwase6>;

// Five sliders with four stops: middle, left, middle again, right.
class UnitShikakeToggle5 final : public UnitShikake {
 public:
  // The stops index m_ButtonPos. Both neutral stops stand at the same position but are stored as
  // different numbers, 0 and 2.
  static constexpr int TOGGLE_NEUTRAL = 0;
  static constexpr int TOGGLE_LEFT = 1;
  static constexpr int TOGGLE_NEUTRAL2 = 2;
  // Also the top value for wrapping: a press at 3 returns to 0.
  static constexpr int TOGGLE_RIGHT = 3;
  static constexpr float kMoveSeconds = 0.1f;

  std::string m_ToggleButton1Pass, m_ToggleButton2Pass, m_ToggleButton3Pass, m_ToggleButton4Pass,
      m_ToggleButton5Pass;
  float m_CenterPos = 0.0f;
  float m_MoveValue = 0.05f;
  // Worked out in Create from m_CenterPos and m_MoveValue, so it is not registered as a field.
  std::array<float, 4> m_ButtonPos{};
  std::vector<int> m_Ango = std::vector<int>(5, 0);
  bool m_OnButton = false;

  UnitShikakeToggle5();
  static void Describe(engine::TypeBuilder<UnitShikakeToggle5>& b);

 private:
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  std::vector<engine::ObjectRef> sliders_;
};

// An abacus of three rods of five beads; a rod's value is the number of raised beads.
class UnitShikakeSoroban5x3 final : public UnitShikake {
 public:
  static constexpr int kRods = 3;
  static constexpr int kBeads = 5;

  std::string m_Tag;
  std::string m_ObjKyotsuPass;
  std::vector<std::string> m_Obj1Pass, m_Obj2Pass, m_Obj3Pass;
  // Local y of each bead at rest, by bead index; m_KomaAtoPos holds the y it moves to when it is
  // counted.
  std::vector<float> m_KomaMaePos = std::vector<float>(kBeads, 0.0f);
  std::vector<float> m_KomaAtoPos = std::vector<float>(kBeads, 0.0f);
  float m_MoveTime = 0.2f;
  std::vector<int> m_Ango = std::vector<int>(kRods, 0);

  UnitShikakeSoroban5x3();
  static void Describe(engine::TypeBuilder<UnitShikakeSoroban5x3>& b);

 private:
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;
  void MoveBead(int rod, int bead, float y);

  // Rod first, then bead. A null entry is a bead without a path, which MoveBead passes over.
  std::array<std::array<engine::ObjectRef, kBeads>, kRods> beads_;
};

struct HeightButtonVariant {
  int buttons;
  int topLevel;  // levels 0 to topLevel
  PositionArray positions;
  // The name under which m_Ango is registered: kTakasa5 fills the same member from a field called
  // m_Kaito.
  const char* answerField;
};

// Push buttons that count a height up by one per press, shown by marks on the overlay.
class HeightButtonUnit : public UnitShikake {
 public:
  std::string m_Tag;
  std::string m_ObjKyotsuPass;
  std::string m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass, m_Button5Pass;
  // Entry j of a column's list is shown while the level is above j.
  std::vector<engine::ObjectRef> m_Memori1Obj, m_Memori2Obj, m_Memori3Obj, m_Memori4Obj,
      m_Memori5Obj;
  Hoko OsuHoko = Hoko::forward;
  float m_MoveValue = 0.05f;
  std::vector<int> m_Ango;
  // Held through a push and released after the height has been counted.
  bool m_OnButton = false;

 protected:
  explicit HeightButtonUnit(const HeightButtonVariant& v);
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const HeightButtonVariant& v);

 private:
  void Count(int column);
  void DrawMarks(int column);

  const HeightButtonVariant& variant_;
  std::vector<engine::ObjectRef> buttons_;
};

template <const HeightButtonVariant& V>
class HeightButtonClass final : public HeightButtonUnit {
 public:
  HeightButtonClass() : HeightButtonUnit(V) {}
  static void Describe(engine::TypeBuilder<HeightButtonClass>& b) { DescribeVariant(b, V); }
};

// UnitShikakeTakasaObj4 and the window lock use this array too, so a level set in one is the
// starting level in the others.
inline std::span<int> Takasa4Array(GameState& s) {
  return s.shikakeTakasa4Pass;
}
// Shared with UnitShikakeTakasaObj5, which stops at 4 while kTakasa5 goes up to 5. A stored 5 goes
// back to 0 on the next press there.
inline std::span<int> Takasa5Array(GameState& s) {
  return s.shikakeTakasa5Pass;
}
inline constexpr HeightButtonVariant kTakasa4{4, 4, &Takasa4Array, "m_Ango"};
inline constexpr HeightButtonVariant kTakasa5{5, 5, &Takasa5Array, "m_Kaito"};
using UnitShikakeTakasa4 = HeightButtonClass<kTakasa4>;
using UnitShikakeTakasa5 = HeightButtonClass<kTakasa5>;

// Four columns whose height is shown by one room object per level.
class UnitShikakeTakasaObj4 final : public UnitShikake {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kTopLevel = 4;

  std::string m_Tag;
  std::string m_ObjKyotsuPass;
  std::vector<std::string> m_Obj1Pass, m_Obj2Pass, m_Obj3Pass, m_Obj4Pass;
  std::vector<int> m_Ango = std::vector<int>(kColumns, 0);

  UnitShikakeTakasaObj4();
  static void Describe(engine::TypeBuilder<UnitShikakeTakasaObj4>& b);

 private:
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  // Entry k of a column is the object for level k + 1; level 0 has no object.
  std::array<std::vector<engine::ObjectRef>, kColumns> levels_;
};

// Five room objects that move along one axis to the position of their level.
class UnitShikakeTakasaObj5 final : public UnitShikake {
 public:
  static constexpr int kObjects = 5;
  static constexpr int kTopLevel = 4;
  static constexpr float kMoveSeconds = 0.2f;

  std::string m_Tag;
  std::vector<std::string> m_ObjPass = std::vector<std::string>(kObjects);
  Axis IdoHoko = Axis::y;
  // One position for each level from 0 to 4, hence the extra entry: level 0 is a place to move to
  // as well.
  std::vector<float> m_TakasaPos = std::vector<float>(kTopLevel + 1, 0.0f);
  std::vector<int> m_Ango = std::vector<int>(kObjects, 0);

  UnitShikakeTakasaObj5();
  static void Describe(engine::TypeBuilder<UnitShikakeTakasaObj5>& b);

 private:
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;

  std::vector<engine::ObjectRef> objects_;
};

template <class T>
void ColorButtonUnit::DescribeVariant(engine::TypeBuilder<T>& b, const ColorButtonVariant& v) {
  using U = ColorButtonUnit;
  DescribeFrame(b, v.traits);
  static constexpr std::string U::*kFields[] = {&U::m_Button1Pass, &U::m_Button2Pass,
                                                &U::m_Button3Pass, &U::m_Button4Pass,
                                                &U::m_Button5Pass, &U::m_Button6Pass};
  // Registers only the paths the variant uses, m_Button1Pass to m_Button3Pass for three buttons.
  // Names count from 1 and the table from 0.
  for (int k = 1; k <= v.buttons; ++k)
    b.Field(("m_Button" + std::to_string(k) + "Pass").c_str(), kFields[k - 1]);
  b.Field("m_Kaito", &U::m_Kaito);
  // A variant that cannot push leaves these fields unregistered, and OnPress tests canPush as
  // well.
  if (v.canPush)
    b.Field("m_OnMoveButton", &U::m_OnMoveButton)
        .Enum("OsuHoko", &U::OsuHoko, kHokoNames)
        .Field("m_MoveValue", &U::m_MoveValue);
  DescribeButtons(b, 1, v.buttons);
}

template <class T>
void HeightButtonUnit::DescribeVariant(engine::TypeBuilder<T>& b, const HeightButtonVariant& v) {
  using U = HeightButtonUnit;
  // The same traits the constructor passes to UnitShikake; keep the two in step.
  DescribeFrame(b, UnitTraits{HintForm::Single});
  static constexpr std::string U::*kPaths[] = {&U::m_Button1Pass, &U::m_Button2Pass,
                                               &U::m_Button3Pass, &U::m_Button4Pass,
                                               &U::m_Button5Pass};
  static constexpr std::vector<engine::ObjectRef> U::*kMarks[] = {
      &U::m_Memori1Obj, &U::m_Memori2Obj, &U::m_Memori3Obj, &U::m_Memori4Obj, &U::m_Memori5Obj};
  b.Field("m_Tag", &U::m_Tag).Field("m_ObjKyotsuPass", &U::m_ObjKyotsuPass);
  // Each button brings a pair of fields, its path and its list of marks, so the two tables must
  // stay in the same order.
  for (int k = 1; k <= v.buttons; ++k) {
    b.Field(("m_Button" + std::to_string(k) + "Pass").c_str(), kPaths[k - 1]);
    b.Field(("m_Memori" + std::to_string(k) + "Obj").c_str(), kMarks[k - 1]);
  }
  b.Enum("OsuHoko", &U::OsuHoko, kHokoNames)
      .Field("m_MoveValue", &U::m_MoveValue)
      .Field(v.answerField, &U::m_Ango);
  DescribeButtons(b, 1, v.buttons);
}

}  // namespace game
