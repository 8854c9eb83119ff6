/*
 * Turns button presses into an entered code and compares it with the authored answer. In the three
 * units Create finds the button objects and sizes the input store, OnPress checks the number and
 * adds to that store, and InputMatches reads it. They differ in when a press counts: a code
 * button's once its push motion is over, an order button's at once, an on/off button's when it is
 * fully in. Where a motion runs, m_OnButton drops further presses until it ends.
 */
#include "game/gimmicks/ButtonUnits.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace game {

// ---- code buttons ----

CodeButtonUnit::CodeButtonUnit(const CodeButtonVariant& v)
    : UnitShikake(v.traits), m_Ango(static_cast<std::size_t>(v.defaultLength), 0), variant_(v) {}

// Gives the authored path for a button position, or an empty string where none applies. The
// direction paths stand in the order left, right, up, down, the order OnPress and Record count in,
// so position 2 is up.
std::string CodeButtonUnit::PathOf(int position) const {
  const std::string* const perButton[] = {&m_Button1Pass, &m_Button2Pass, &m_Button3Pass,
                                          &m_Button4Pass, &m_Button5Pass, &m_Button6Pass};
  const std::string* const directions[] = {&m_LeftButtonPass, &m_RightButtonPass, &m_UpButtonPass,
                                           &m_DownButtonPass};
  const auto p = static_cast<std::size_t>(position);
  switch (variant_.paths) {
    case ButtonPaths::None:
      return {};
    case ButtonPaths::Array:
      return p < m_ButtonPass.size() ? m_ButtonPass[p] : std::string();
    case ButtonPaths::PerButton:
      if (variant_.naming == ButtonNaming::FromOne) return p < 6 ? *perButton[p] : std::string();
      return p < 4 ? *directions[p] : std::string();
  }
  return {};
}

void CodeButtonUnit::Create() {
  buttons_.clear();
  for (int i = 0; i < variant_.buttons; ++i) buttons_.emplace_back(FindPart(PathOf(i)));
  // The sliding code is always six presses long; the others are as long as their code.
  buffer_.Reset(variant_.sliding ? 6 : m_Ango.size(), 0);
  if (!variant_.sliding) guide_.Find(gameObject(), m_Ango.size());
  DrawGuide();
}

// Brings the differently numbered handlers to one position counted from 0. Direction numbers start
// at kLeft, so kLeft + 1 is position 1; a number below kLeft becomes -1 and is dropped by the
// range test.
void CodeButtonUnit::OnPress(int number) {
  int position = -1;
  switch (variant_.naming) {
    case ButtonNaming::FromOne:
      position = number - 1;
      break;
    case ButtonNaming::FromZero:
      position = number;
      break;
    case ButtonNaming::LeftRight:
    case ButtonNaming::LeftRightUpDown:
      position = number >= kLeft ? number - kLeft : -1;
      break;
  }
  if (position < 0 || position >= variant_.buttons || m_OnButton) return;
  if (!variant_.silent) PlayTapSound();
  engine::GameObject* button = buttons_[static_cast<std::size_t>(position)].get();
  // Without a button object there is no motion whose end could record the press, so it is recorded
  // here and the busy flag stays unset.
  if (!button) {
    Record(position);
    return;
  }
  m_OnButton = true;
  // The callback for the fully-in moment is left null. Recording waits for the button to be out
  // again, so the guide changes at the end of the motion.
  PushMotion(*button, OsuHoko, m_MoveValue, engine::ObjectRef(&gameObject()), nullptr,
             [this, position] {
               Record(position);
               m_OnButton = false;
             });
}

void CodeButtonUnit::Record(int position) {
  // The stored value is the position counted from 1: for the direction buttons that is
  // left 1, right 2, up 3, down 4.
  if (variant_.sliding)
    buffer_.Shift(position + 1);
  else
    buffer_.Record(position + 1);
  DrawGuide();
}

void CodeButtonUnit::DrawGuide() {
  guide_.Draw([this](std::size_t i) { return buffer_.Filled(i); }, m_GuideColorOn, m_GuideColorOff);
}

bool CodeButtonUnit::InputMatches() const {
  return SamePlaces(buffer_.values(), m_Ango, variant_.sliding ? 6 : m_Ango.size());
}

// Returns the described name of the answer field when an input with nothing pressed would already
// match, otherwise null. A code left at its default of zeros is such a case, being equal to a
// freshly reset buffer. The number of places has to follow the one Create gives to Reset.
const char* CodeButtonUnit::AnswerMetByNothing() const {
  const std::size_t places = variant_.sliding ? 6 : m_Ango.size();
  return MetByEmptyInput(places, m_Ango, places) ? variant_.answerField : nullptr;
}

void CodeButtonUnit::OnWrongInput() {
  buffer_.Clear();
  DrawGuide();
}

void CodeButtonUnit::OnUnlockStep() {
  // The on-screen code's guide goes with its buttons.
  if (variant_.paths == ButtonPaths::None)
    if (engine::GameObject* guide = Child("GuideObj")) guide->SetActive(false);
}

// ---- order buttons ----

OrderButtonUnit::OrderButtonUnit(const OrderButtonVariant& v)
    : UnitShikake(v.traits),
      m_MoveValue(v.moveValue),
      m_Kaito(static_cast<std::size_t>(v.defaultLength), 0),
      variant_(v) {}

void OrderButtonUnit::Create() {
  buttons_.clear();
  for (int i = 0; i < variant_.buttons; ++i) {
    const auto p = static_cast<std::size_t>(i);
    buttons_.emplace_back(p < m_ButtonPass.size() ? FindPart(m_ButtonPass[p]) : nullptr);
  }
  // Comes before Clear, which empties the buffer and sets the index to its first place.
  buffer_.Reset(
      variant_.fixedLength > 0 ? static_cast<std::size_t>(variant_.fixedLength) : m_Kaito.size(),
      0);
  Clear();
}

void OrderButtonUnit::Destroyed() {
  if (!variant_.lightsOffWhenDestroyed) return;
  for (const engine::ObjectRef& button : buttons_) PaintPart(button.get(), m_OffColor);
}

void OrderButtonUnit::Clear() {
  for (const engine::ObjectRef& button : buttons_) PaintPart(button.get(), m_OffColor);
  buffer_.Clear();
  m_InputAngoIndex = 0;
}

// Button 3 is stored as 3 in the next place. A button whose number is already in the buffer is
// ignored, and a buffer of length 0 turns presses away because there is no place to write to.
void OrderButtonUnit::OnPress(int number) {
  const int b = number - 1;
  if (b < 0 || b >= variant_.buttons || buffer_.size() == 0) return;
  if ((variant_.push && m_OnButton) || buffer_.Contains(b + 1)) return;
  // The index stops at the last place: a further press overwrites it.
  buffer_.values()[static_cast<std::size_t>(m_InputAngoIndex)] = b + 1;
  // With three places, presses 4, 1, 2, 5 leave 4 1 5: the index goes 0, 1, 2 and stays at 2.
  if (m_InputAngoIndex + 1 < static_cast<int>(buffer_.size())) ++m_InputAngoIndex;
  PlayTapSound();
  engine::GameObject* button = buttons_[static_cast<std::size_t>(b)].get();
  PaintPart(button, m_OnColor);
  // The busy flag is set only past this point, since the end of the motion is what clears it.
  if (!variant_.push || !button) return;
  m_OnButton = true;
  PushMotion(*button, OsuHoko, m_MoveValue, engine::ObjectRef(&gameObject()), nullptr,
             [this] { m_OnButton = false; });
}

bool OrderButtonUnit::InputMatches() const {
  return SamePlaces(buffer_.values(), m_Kaito, m_Kaito.size());
}

const char* OrderButtonUnit::AnswerMetByNothing() const {
  const std::size_t places =
      variant_.fixedLength > 0 ? static_cast<std::size_t>(variant_.fixedLength) : m_Kaito.size();
  return MetByEmptyInput(places, m_Kaito, m_Kaito.size()) ? "m_Kaito" : nullptr;
}

// ---- on/off buttons ----

OnOffButtonUnit::OnOffButtonUnit(const OnOffButtonVariant& v)
    : UnitShikake(kCodeSingle), variant_(v) {}

void OnOffButtonUnit::Create() {
  buttons_.clear();
  for (int i = 0; i < variant_.buttons; ++i) {
    const auto p = static_cast<std::size_t>(i);
    buttons_.emplace_back(p < m_ButtonPass.size() ? FindPart(m_ButtonPass[p]) : nullptr);
  }
  m_AngoTBL.assign(static_cast<std::size_t>(variant_.buttons), CONST_BUTTON_OFF);
  Clear();
}

void OnOffButtonUnit::Clear() {
  std::fill(m_AngoTBL.begin(), m_AngoTBL.end(), CONST_BUTTON_OFF);
  for (const engine::ObjectRef& button : buttons_) PaintPart(button.get(), m_ButtonOffColor);
}

void OnOffButtonUnit::Flip(std::size_t place) {
  const bool on = m_AngoTBL[place] == CONST_BUTTON_OFF;
  m_AngoTBL[place] = on ? CONST_BUTTON_ON : CONST_BUTTON_OFF;
  PaintPart(buttons_[place].get(), on ? m_ButtonOnColor : m_ButtonOffColor);
}

void OnOffButtonUnit::OnPress(int number) {
  const int b = number - 1;
  if (b < 0 || b >= variant_.buttons || m_OnButton) return;
  PlayTapSound();
  const auto place = static_cast<std::size_t>(b);
  engine::GameObject* button = buttons_[place].get();
  if (!button) {
    Flip(place);
    return;
  }
  // The button changes colour when it is fully in, and takes presses again once it is out.
  m_OnButton = true;
  PushMotion(
      *button, OsuHoko, m_MoveValue, engine::ObjectRef(&gameObject()),
      [this, place] { Flip(place); }, [this] { m_OnButton = false; });
}

// Joins the places into one string, place 0 first. With 15 buttons and places 1 and 3 on it reads
// 010100000000000, so m_Kaito needs one character per button to match.
bool OnOffButtonUnit::InputMatches() const {
  std::string pattern;
  for (const std::string& place : m_AngoTBL) pattern += place;
  return pattern == m_Kaito;
}

}  // namespace game
