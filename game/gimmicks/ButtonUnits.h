/*
 * Builds a family of push-button puzzles from three base classes, with a constant table for each
 * concrete type. A class template ties one such constant to one type and hands it both to the base
 * constructor and to DescribeVariant, so the described fields and handlers go with the behaviour.
 * The base classes hold the logic and read the constant at run time to choose paths, lengths and
 * motion. Adding a puzzle of a known kind therefore takes a constant and an alias, as long as its
 * values keep within the limits noted at the fields.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "game/gimmicks/GimmickParts.h"
#include "game/gimmicks/UnitShikake.h"

// Push-button codes: buttons whose presses in order are the code, buttons that light once each
// in the order of the code, and banks of on/off buttons whose pattern is the code. Each press of
// a room button pushes it in and out again (the push motion of GimmickParts).
namespace game {

// How a class names its buttons' handlers, and so which position each handler presses.
enum class ButtonNaming {
  FromOne,          // OnButton1 ... presses position 0 ...
  FromZero,         // OnButton0 ... presses position 0 ...
  LeftRight,        // OnLeftButton, OnRightButton: positions 0, 1
  LeftRightUpDown,  // and OnUpButton, OnDownButton: positions 2, 3
};
// Where the paths of the room buttons are authored.
enum class ButtonPaths {
  None,       // on-screen buttons only
  PerButton,  // m_Button1Pass ... (or m_LeftButtonPass ...)
  Array,      // m_ButtonPass
};

// What tells the code-button classes apart.
struct CodeButtonVariant {
  // PerButton with FromOne takes at most 6, because the path tables behind it have six entries;
  // the nine-button variant uses Array instead.
  int buttons;
  ButtonNaming naming;
  ButtonPaths paths;
  // The name under which m_Ango is described and which AnswerMetByNothing reports. The member
  // behind it is m_Ango in either case.
  const char* answerField;  // "m_Ango" or "m_Kaito"
  // Fills m_Ango with this many zeros at construction. Without sliding, the buffer and the guide
  // take their length from m_Ango when Create runs, so a code of another length changes the number
  // of places too.
  int defaultLength;        // class default of the code's length
  UnitTraits traits;
  bool upDownHoko;  // OsuHoko also takes up and down
  bool silent;      // presses make no sound (on-screen buttons only)
  // The buffer then has 6 places whatever the length of m_Ango. Presses 1 2 3 4 5 6 2 leave 2 3 4
  // 5 6 2, so a wrong start is pushed out by pressing on.
  bool sliding;     // the code is the last presses, and there is no guide
};

// Buttons whose presses are stored place by place (or, sliding, as the last presses); OK
// compares the places with the code.
class CodeButtonUnit : public UnitShikake {
 public:
  static constexpr int kMaxButtons = 9;

  std::string m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass, m_Button5Pass,
      m_Button6Pass;
  std::string m_LeftButtonPass, m_RightButtonPass, m_UpButtonPass, m_DownButtonPass;
  std::vector<std::string> m_ButtonPass;
  Hoko OsuHoko = Hoko::forward;
  float m_MoveValue = 0.05f;
  // Holds positions counted from 1, the form in which Record stores them: right, then left in a
  // direction unit is 2 1. 0 stands for an empty place and belongs to no button.
  std::vector<int> m_Ango;
  engine::Color m_GuideColorOn = engine::Color::White();
  engine::Color m_GuideColorOff = engine::Color::White();
  // True while a room button moves in and out. Presses in that time are dropped, not kept for
  // later, so one press is recorded before the next is accepted.
  bool m_OnButton = false;

  // The entered code, place by place (0 marks an empty place).
  std::span<const int> input() const { return buffer_.values(); }
  const char* AnswerMetByNothing() const override;

 protected:
  explicit CodeButtonUnit(const CodeButtonVariant& v);
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;
  void OnWrongInput() override;
  void OnUnlockStep() override;

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const CodeButtonVariant& v);

 private:
  void Record(int position);
  void DrawGuide();
  std::string PathOf(int position) const;

  // A reference, so the variant has to outlive the unit. The constants below are namespace-scope
  // objects and do.
  const CodeButtonVariant& variant_;
  std::vector<engine::ObjectRef> buttons_;
  CodeBuffer buffer_;
  CodeGuide guide_;
};

// The variant is a template argument, so two constants give two distinct types for the type
// description although the behaviour sits in the shared base. The argument is a reference, which
// is why the variants are named constants and not temporaries.
template <const CodeButtonVariant& V>
class CodeButtonClass final : public CodeButtonUnit {
 public:
  CodeButtonClass() : CodeButtonUnit(V) {}
  static void Describe(engine::TypeBuilder<CodeButtonClass>& b) { DescribeVariant(b, V); }
};

inline constexpr UnitTraits kCodeSingle{HintForm::Single};
// With ButtonPaths::None the description has no OsuHoko or m_MoveValue, and OnUnlockStep hides the
// guide object.
inline constexpr CodeButtonVariant kButtonOshi2UI{
    2, ButtonNaming::FromOne, ButtonPaths::None, "m_Kaito", 6, kCodeSingle, false, true, false};
inline constexpr CodeButtonVariant kButtonOshi3{
    3, ButtonNaming::FromOne, ButtonPaths::PerButton, "m_Ango", 6, kCodeSingle, true, false, false};
inline constexpr CodeButtonVariant kButtonOshi4{4,
                                                ButtonNaming::FromOne,
                                                ButtonPaths::PerButton,
                                                "m_Kaito",
                                                6,
                                                {HintForm::List, true},
                                                true,
                                                false,
                                                false};
inline constexpr CodeButtonVariant kButtonOshi5{5,
                                                ButtonNaming::FromOne,
                                                ButtonPaths::PerButton,
                                                "m_Kaito",
                                                6,
                                                {HintForm::List, true, true},
                                                true,
                                                false,
                                                false};
// The one sliding variant here. Its default length of 6 equals the fixed six places of the buffer,
// and no guide colours are described for it.
inline constexpr CodeButtonVariant kButtonOshi6{
    6, ButtonNaming::FromOne, ButtonPaths::PerButton, "m_Ango", 6, kCodeSingle, false, false, true};
// OnButton0 presses position 0, which is stored as 1, and OnButton8 is stored as 9. The code is
// therefore written with 1 to 9, not with the handler numbers.
inline constexpr CodeButtonVariant kButtonOshi9{
    9, ButtonNaming::FromZero, ButtonPaths::Array, "m_Kaito", 6, kCodeSingle, true, false, false};
inline constexpr CodeButtonVariant kButtonOshiLR{
    2,    ButtonNaming::LeftRight, ButtonPaths::PerButton, "m_Ango", 7, kCodeSingle, false, false,
    false};
inline constexpr CodeButtonVariant kButtonOshiLRUD{4,
                                                   ButtonNaming::LeftRightUpDown,
                                                   ButtonPaths::PerButton,
                                                   "m_Kaito",
                                                   7,
                                                   kCodeSingle,
                                                   false,
                                                   false,
                                                   false};

using UnitShikakeButtonOshi2UI = CodeButtonClass<kButtonOshi2UI>;
using UnitShikakeButtonOshi3 = CodeButtonClass<kButtonOshi3>;
using UnitShikakeButtonOshi4 = CodeButtonClass<kButtonOshi4>;
using UnitShikakeButtonOshi5 = CodeButtonClass<kButtonOshi5>;
using UnitShikakeButtonOshi6 = CodeButtonClass<kButtonOshi6>;
using UnitShikakeButtonOshi9 = CodeButtonClass<kButtonOshi9>;
using UnitShikakeButtonOshiLR = CodeButtonClass<kButtonOshiLR>;
using UnitShikakeButtonOshiLRUD = CodeButtonClass<kButtonOshiLRUD>;

// What tells the order-button classes apart.
struct OrderButtonVariant {
  int buttons;
  // Sets the number of places in the buffer. With 0 that is the length m_Kaito has when Create
  // runs. InputMatches passes the length of m_Kaito either way.
  int fixedLength;  // 0: as long as m_Kaito
  int defaultLength;
  float moveValue;  // class default of m_MoveValue
  // Without push a press sets no busy flag, so buttons can be pressed in quick succession, and
  // OsuHoko and m_MoveValue play no part.
  bool push;        // the buttons move in and out (and the unit is busy meanwhile)
  UnitTraits traits;
  bool lightsOffWhenDestroyed;
};

// Buttons that light up when pressed, each counting once; the order of lighting is the code.
class OrderButtonUnit : public UnitShikake {
 public:
  std::vector<std::string> m_ButtonPass;
  Hoko OsuHoko = Hoko::forward;
  float m_MoveValue = 0.05f;
  std::vector<int> m_Kaito;
  engine::Color m_OffColor = engine::Color::White();
  engine::Color m_OnColor = engine::Color::White();
  bool m_OnButton = false;
  // The place the next press is written to, from 0 to the buffer's last place. Clear resets it
  // together with the buffer; resetting one without the other would put the next presses in the
  // wrong places.
  int m_InputAngoIndex = 0;

  std::span<const int> m_InputAngo() const { return buffer_.values(); }
  const char* AnswerMetByNothing() const override;

 protected:
  explicit OrderButtonUnit(const OrderButtonVariant& v);
  void Create() override;
  void Destroyed() override;
  void OnPress(int number) override;
  bool InputMatches() const override;
  void OnWrongInput() override { Clear(); }

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const OrderButtonVariant& v);

 private:
  // Paints the buttons off as well as emptying the input, which keeps lights and buffer in step:
  // after a wrong code the player starts again from a dark row.
  void Clear();

  const OrderButtonVariant& variant_;
  std::vector<engine::ObjectRef> buttons_;
  CodeBuffer buffer_;
};

template <const OrderButtonVariant& V>
class OrderButtonClass final : public OrderButtonUnit {
 public:
  OrderButtonClass() : OrderButtonUnit(V) {}
  static void Describe(engine::TypeBuilder<OrderButtonClass>& b) { DescribeVariant(b, V); }
};

inline constexpr UnitTraits kOrderDeleting{HintForm::Single, true};
inline constexpr OrderButtonVariant kJunbanOshi5{5, 0, 5, 0.01f, true, kOrderDeleting, false};
inline constexpr OrderButtonVariant kJunbanOshi6{6, 0, 6, 0.01f, true, kOrderDeleting, true};
inline constexpr OrderButtonVariant kJunbanOshi8{8, 8, 8, 0.01f, true, kCodeSingle, false};
inline constexpr OrderButtonVariant kJunbanOshi9{9, 10, 10, 0.01f, true, kCodeSingle, false};
inline constexpr OrderButtonVariant kJunbanOshi10{10, 10, 10, 0.05f, false, kCodeSingle, false};

using UnitShikakeJunbanOshi5 = OrderButtonClass<kJunbanOshi5>;
using UnitShikakeJunbanOshi6 = OrderButtonClass<kJunbanOshi6>;
using UnitShikakeJunbanOshi8 = OrderButtonClass<kJunbanOshi8>;
using UnitShikakeJunbanOshi9 = OrderButtonClass<kJunbanOshi9>;
using UnitShikakeJunbanOshi10 = OrderButtonClass<kJunbanOshi10>;

struct OnOffButtonVariant {
  // Sets the length of the pattern too: 15 buttons need an m_Kaito of 15 characters, since no
  // other length can match.
  int buttons;
  bool upDownHoko;
};

// A bank of buttons that each toggle on and off; the pattern, place 0 first, is the code.
class OnOffButtonUnit : public UnitShikake {
 public:
  // One character per place, so in the joined pattern the index of a character is the number of
  // its place.
  static constexpr const char* CONST_BUTTON_OFF = "0";
  static constexpr const char* CONST_BUTTON_ON = "1";

  std::vector<std::string> m_ButtonPass;
  Hoko OsuHoko = Hoko::forward;
  float m_MoveValue = 0.05f;
  std::string m_Kaito;
  engine::Color m_ButtonOffColor = engine::Color::White();
  engine::Color m_ButtonOnColor = engine::Color::White();
  bool m_OnButton = false;
  // One entry per button, either CONST_BUTTON_OFF or CONST_BUTTON_ON. Clear and Flip repaint the
  // buttons along with it; a change made elsewhere would leave the colours showing another
  // pattern.
  std::vector<std::string> m_AngoTBL;

 protected:
  explicit OnOffButtonUnit(const OnOffButtonVariant& v);
  void Create() override;
  void OnPress(int number) override;
  bool InputMatches() const override;
  void OnWrongInput() override { Clear(); }

  template <class T>
  static void DescribeVariant(engine::TypeBuilder<T>& b, const OnOffButtonVariant& v);

 private:
  void Clear();
  void Flip(std::size_t place);

  const OnOffButtonVariant& variant_;
  std::vector<engine::ObjectRef> buttons_;
};

template <const OnOffButtonVariant& V>
class OnOffButtonClass final : public OnOffButtonUnit {
 public:
  OnOffButtonClass() : OnOffButtonUnit(V) {}
  static void Describe(engine::TypeBuilder<OnOffButtonClass>& b) { DescribeVariant(b, V); }
};

inline constexpr OnOffButtonVariant kSwitchOshi15{15, true};
inline constexpr OnOffButtonVariant kSwitchOshi18{18, false};
using UnitShikakeSwitchOshi15 = OnOffButtonClass<kSwitchOshi15>;
using UnitShikakeSwitchOshi18 = OnOffButtonClass<kSwitchOshi18>;

// ---- descriptions ----

template <class T>
void CodeButtonUnit::DescribeVariant(engine::TypeBuilder<T>& b, const CodeButtonVariant& v) {
  using U = CodeButtonUnit;
  DescribeFrame(b, v.traits);
  b.Field(v.answerField, &U::m_Ango);
  switch (v.paths) {
    case ButtonPaths::None:
      break;
    case ButtonPaths::Array:
      b.Field("m_ButtonPass", &U::m_ButtonPass);
      break;
    case ButtonPaths::PerButton:
      if (v.naming == ButtonNaming::FromOne) {
        // Read with k - 1, in the same order as the perButton table in PathOf. A seventh button
        // would need an entry in both.
        static constexpr std::string U::*kFields[] = {&U::m_Button1Pass, &U::m_Button2Pass,
                                                      &U::m_Button3Pass, &U::m_Button4Pass,
                                                      &U::m_Button5Pass, &U::m_Button6Pass};
        for (int k = 1; k <= v.buttons; ++k)
          b.Field(("m_Button" + std::to_string(k) + "Pass").c_str(), kFields[k - 1]);
      } else {
        b.Field("m_LeftButtonPass", &U::m_LeftButtonPass)
            .Field("m_RightButtonPass", &U::m_RightButtonPass);
        if (v.naming == ButtonNaming::LeftRightUpDown)
          b.Field("m_UpButtonPass", &U::m_UpButtonPass)
              .Field("m_DownButtonPass", &U::m_DownButtonPass);
      }
      break;
  }
  if (v.paths != ButtonPaths::None) {
    b.Enum("OsuHoko", &U::OsuHoko, v.upDownHoko ? kHokoNamesUpDown : kHokoNames)
        .Field("m_MoveValue", &U::m_MoveValue);
  }
  if (!v.sliding)
    b.Field("m_GuideColorOn", &U::m_GuideColorOn).Field("m_GuideColorOff", &U::m_GuideColorOff);
  // The numbering has to agree with the switch in OnPress: FromOne describes 1 to n and loses 1
  // there, while FromZero describes 0 to n - 1 and is used as it is.
  switch (v.naming) {
    case ButtonNaming::FromOne:
      DescribeButtons(b, 1, v.buttons);
      break;
    case ButtonNaming::FromZero:
      DescribeButtons(b, 0, v.buttons - 1);
      break;
    case ButtonNaming::LeftRight:
    case ButtonNaming::LeftRightUpDown:
      DescribeDirections(b, v.naming == ButtonNaming::LeftRightUpDown);
      break;
  }
}

template <class T>
void OrderButtonUnit::DescribeVariant(engine::TypeBuilder<T>& b, const OrderButtonVariant& v) {
  using U = OrderButtonUnit;
  DescribeFrame(b, v.traits);
  b.Field("m_ButtonPass", &U::m_ButtonPass)
      .Field("m_Kaito", &U::m_Kaito)
      .Field("m_OffColor", &U::m_OffColor)
      .Field("m_OnColor", &U::m_OnColor);
  // Tied to push because a press reads these two only to start the motion.
  if (v.push) b.Enum("OsuHoko", &U::OsuHoko, kHokoNames).Field("m_MoveValue", &U::m_MoveValue);
  DescribeButtons(b, 1, v.buttons);
}

template <class T>
void OnOffButtonUnit::DescribeVariant(engine::TypeBuilder<T>& b, const OnOffButtonVariant& v) {
  using U = OnOffButtonUnit;
  DescribeFrame(b, kCodeSingle);
  b.Field("m_ButtonPass", &U::m_ButtonPass)
      .Field("m_Kaito", &U::m_Kaito)
      .Field("m_ButtonOffColor", &U::m_ButtonOffColor)
      .Field("m_ButtonOnColor", &U::m_ButtonOnColor)
      .Enum("OsuHoko", &U::OsuHoko, v.upDownHoko ? kHokoNamesUpDown : kHokoNames)
      .Field("m_MoveValue", &U::m_MoveValue);
  // Counts from 1 because OnPress takes 1 off the number to get the place in m_AngoTBL.
  DescribeButtons(b, 1, v.buttons);
}

}  // namespace game
