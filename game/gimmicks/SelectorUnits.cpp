/*
 * Steps room parts through values kept in the game state and shows each value as a colour, a
 * position, raised beads, marks or a visible object. In each unit Create looks up the parts by
 * path, OnPress turns the 1-based button number into an index and advances that entry of the state
 * array, and InputMatches compares the array with the answer. The value changes before any motion
 * starts, except for a height button that has a part, which counts after its push. Units that hold
 * m_OnButton ignore presses until the motion ends.
 */
#include "game/gimmicks/SelectorUnits.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/gimmicks/GimmickMessages.h"

namespace game {
namespace {

constexpr UnitTraits kSingle{HintForm::Single};
constexpr UnitTraits kSingleSending{HintForm::Single, false, true, true};

// A value one step on, back to 0 past the top.
int Wrapped(int value, int top) {
  // With a top of 4, 3 gives 4 and 4 gives 0. A negative value also gives 0: -1 by the step
  // itself, lower ones by the second test.
  return value + 1 > top || value + 1 < 0 ? 0 : value + 1;
}

engine::GameObject* At(const std::vector<engine::ObjectRef>& parts, int i) {
  // An index outside the list gives null, so a list shorter than the number of buttons or levels
  // is not read past its end.
  return i >= 0 && static_cast<std::size_t>(i) < parts.size()
             ? parts[static_cast<std::size_t>(i)].get()
             : nullptr;
}

}  // namespace

// ---- colour buttons ----

ColorButtonUnit::ColorButtonUnit(const ColorButtonVariant& v)
    : UnitShikake(v.traits), m_Kaito(static_cast<std::size_t>(v.buttons), 0), variant_(v) {}

// Looks the palette up afresh on each call. The result points into the room's component, so use it
// at once and do not keep it; it is null when the room or the component is absent.
const std::vector<engine::Color>* ColorButtonUnit::Palette() const {
  engine::GameObject* room = room_.get();
  if (!room) return nullptr;
  if (variant_.threeColourPalette) {
    auto* palette = room->GetComponent<ShikakeIroAwaseColor3>();
    return palette ? &palette->m_Color : nullptr;
  }
  auto* palette = room->GetComponent<ShikakeIroAwaseColor>();
  return palette ? &palette->m_Color : nullptr;
}

void ColorButtonUnit::Create() {
  // Six paths are listed, so a variant may have at most six buttons.
  const std::string* paths[] = {&m_Button1Pass, &m_Button2Pass, &m_Button3Pass,
                                &m_Button4Pass, &m_Button5Pass, &m_Button6Pass};
  // Must be set before the loop, because Paint reaches the palette through it.
  room_ = PartRoot();
  buttons_.clear();
  for (int i = 0; i < variant_.buttons; ++i) {
    buttons_.emplace_back(FindPart(*paths[i]));
    Paint(i);
  }
}

void ColorButtonUnit::Paint(int button) {
  const std::vector<engine::Color>* palette = Palette();
  const int s = variant_.positions(State())[static_cast<std::size_t>(button)];
  // A stored number outside the palette leaves the part in the colour it has.
  if (palette && s >= 0 && static_cast<std::size_t>(s) < palette->size())
    PaintPart(At(buttons_, button), (*palette)[static_cast<std::size_t>(s)]);
}

void ColorButtonUnit::OnPress(int number) {
  const int b = number - 1;
  if (b < 0 || b >= variant_.buttons || m_OnButton) return;
  PlayTapSound();
  const std::vector<engine::Color>* palette = Palette();
  // The palette's size sets the range: with six colours 4 goes to 5 and 5 to 0. Without a palette
  // the count is 0, so a press stores 0.
  const int colours = palette ? static_cast<int>(palette->size()) : 0;
  int& s = variant_.positions(State())[static_cast<std::size_t>(b)];
  s = s + 1 >= colours ? 0 : s + 1;
  Paint(b);
  engine::GameObject* button = At(buttons_, b);
  // The colour is stored and painted by now, so a button that has no part or does not move still
  // counts.
  if (!variant_.canPush || !m_OnMoveButton || !button) return;
  m_OnButton = true;
  // The callback runs only while this unit's object exists, which is what makes capturing this
  // possible. It must clear the flag, or no button would answer after the first push.
  PushMotion(*button, OsuHoko, m_MoveValue, engine::ObjectRef(&gameObject()), nullptr,
             [this] { m_OnButton = false; });
}

bool ColorButtonUnit::InputMatches() const {
  return SamePlaces(variant_.positions(State()), m_Kaito,
                    static_cast<std::size_t>(variant_.buttons));
}

// ---- sliders ----

UnitShikakeToggle5::UnitShikakeToggle5() : UnitShikake(kSingle) {}

void UnitShikakeToggle5::Describe(engine::TypeBuilder<UnitShikakeToggle5>& b) {
  using U = UnitShikakeToggle5;
  DescribeFrame(b, kSingle);
  b.Field("m_ToggleButton1Pass", &U::m_ToggleButton1Pass)
      .Field("m_ToggleButton2Pass", &U::m_ToggleButton2Pass)
      .Field("m_ToggleButton3Pass", &U::m_ToggleButton3Pass)
      .Field("m_ToggleButton4Pass", &U::m_ToggleButton4Pass)
      .Field("m_ToggleButton5Pass", &U::m_ToggleButton5Pass)
      .Field("m_CenterPos", &U::m_CenterPos)
      .Field("m_MoveValue", &U::m_MoveValue)
      .Field("m_Ango", &U::m_Ango);
  // Numbers start at 1, which is why OnPress subtracts one.
  DescribeButtons(b, 1, 5);
}

void UnitShikakeToggle5::Create() {
  // Indexed by stop: a centre of 0 and a move of 0.05 give 0, -0.05, 0 and 0.05.
  m_ButtonPos = {m_CenterPos, m_CenterPos - m_MoveValue, m_CenterPos, m_CenterPos + m_MoveValue};
  sliders_.clear();
  for (const std::string* path : {&m_ToggleButton1Pass, &m_ToggleButton2Pass, &m_ToggleButton3Pass,
                                  &m_ToggleButton4Pass, &m_ToggleButton5Pass})
    sliders_.emplace_back(FindPart(*path));
}

void UnitShikakeToggle5::OnPress(int number) {
  const int i = number - 1;
  if (i < 0 || i >= 5 || m_OnButton) return;
  PlayTapSound();
  int& s = State().shikakeToggle5Pass[static_cast<std::size_t>(i)];
  s = Wrapped(s, TOGGLE_RIGHT);
  engine::GameObject* slider = At(sliders_, i);
  // Without a slider the new stop still counts. The flag must stay clear here, as no tween would
  // follow to release it.
  if (!slider) return;
  m_OnButton = true;
  glm::vec3 to = slider->localPosition;
  // Wrapped keeps s within 0 to 3, the four entries of m_ButtonPos. Only x changes; y and z keep
  // their current values.
  to.x = m_ButtonPos[static_cast<std::size_t>(s)];
  const engine::ObjectRef self(&gameObject());
  engine::NewTweenOn(*slider, engine::ObjectProperty::LocalPosition)
      .Append(engine::LocalMoveTweener(*slider, to, kMoveSeconds))
      .OnComplete([this, self] {
        // The tween runs on the slider, a separate object that may outlast the unit, so self is
        // tested before this is touched.
        if (self) m_OnButton = false;
      });
}

bool UnitShikakeToggle5::InputMatches() const {
  return SamePlaces(State().shikakeToggle5Pass, m_Ango, 5);
}

// ---- abacus ----

UnitShikakeSoroban5x3::UnitShikakeSoroban5x3() : UnitShikake(kSingle) {}

void UnitShikakeSoroban5x3::Describe(engine::TypeBuilder<UnitShikakeSoroban5x3>& b) {
  using U = UnitShikakeSoroban5x3;
  DescribeFrame(b, kSingle);
  b.Field("m_Tag", &U::m_Tag)
      .Field("m_ObjKyotsuPass", &U::m_ObjKyotsuPass)
      .Field("m_Obj1Pass", &U::m_Obj1Pass)
      .Field("m_Obj2Pass", &U::m_Obj2Pass)
      .Field("m_Obj3Pass", &U::m_Obj3Pass)
      .Field("m_KomaMaePos", &U::m_KomaMaePos)
      .Field("m_KomaAtoPos", &U::m_KomaAtoPos)
      .Field("m_MoveTime", &U::m_MoveTime)
      .Field("m_Ango", &U::m_Ango);
  DescribeButtons(b, 1, kRods);
}

void UnitShikakeSoroban5x3::Create() {
  const std::vector<std::string>* rods[] = {&m_Obj1Pass, &m_Obj2Pass, &m_Obj3Pass};
  for (int r = 0; r < kRods; ++r)
    for (int k = 0; k < kBeads; ++k) {
      const std::vector<std::string>& paths = *rods[r];
      const auto bead = static_cast<std::size_t>(k);
      // A bead without a path of its own is not there: the prefix alone names the rods'
      // parent, which a press must never move.
      beads_[static_cast<std::size_t>(r)][bead] =
          bead < paths.size() && !paths[bead].empty()
              ? FindPart(m_ObjKyotsuPass + paths[bead], m_Tag)
              : nullptr;
    }
}

void UnitShikakeSoroban5x3::MoveBead(int rod, int bead, float y) {
  engine::GameObject* part =
      beads_[static_cast<std::size_t>(rod)][static_cast<std::size_t>(bead)].get();
  // An absent bead is skipped, but the rod's value has already counted it.
  if (!part) return;
  // A bead still moving is taken over from where it is.
  engine::NewTweenOn(*part, engine::ObjectProperty::LocalPosition)
      .Append(engine::LocalMoveYTweener(*part, y, m_MoveTime));
}

void UnitShikakeSoroban5x3::OnPress(int number) {
  const int r = number - 1;
  if (r < 0 || r >= kRods) return;
  PlayTapSound();
  int& v = State().shikakeSoroban5x3Pass[static_cast<std::size_t>(r)];
  v = Wrapped(v, kBeads);
  const auto at = [](const std::vector<float>& ys, int k) {
    // A position list shorter than the rod gives 0 for the missing heights.
    return static_cast<std::size_t>(k) < ys.size() ? ys[static_cast<std::size_t>(k)] : 0.0f;
  };
  // A value of 1 to 5 moves a single bead: going from 2 to 3 raises bead index 2, while beads 0
  // and 1 stay where earlier presses put them.
  if (v >= 1) {
    MoveBead(r, v - 1, at(m_KomaAtoPos, v - 1));
    return;
  }
  // Back to none: all five beads return together.
  for (int k = 0; k < kBeads; ++k) MoveBead(r, k, at(m_KomaMaePos, k));
}

bool UnitShikakeSoroban5x3::InputMatches() const {
  return SamePlaces(State().shikakeSoroban5x3Pass, m_Ango, kRods);
}

// ---- height buttons ----

HeightButtonUnit::HeightButtonUnit(const HeightButtonVariant& v)
    : UnitShikake(kSingle, "GrpMemori"),
      m_Ango(static_cast<std::size_t>(v.buttons), 0),
      variant_(v) {}

void HeightButtonUnit::Create() {
  // The lock icon shows as soon as the screen is built, before the camera arrives.
  SendToTag(tags::UIController, msgs::DispLockImage, true);
  // Five paths are listed, so a variant may have at most five buttons.
  const std::string* paths[] = {&m_Button1Pass, &m_Button2Pass, &m_Button3Pass, &m_Button4Pass,
                                &m_Button5Pass};
  buttons_.clear();
  for (int i = 0; i < variant_.buttons; ++i) {
    // A button with an empty path keeps its slot as null, so the buttons after it keep their
    // indexes.
    buttons_.emplace_back(paths[i]->empty() ? nullptr
                                            : FindPart(m_ObjKyotsuPass + *paths[i], m_Tag));
    DrawMarks(i);
  }
}

void HeightButtonUnit::DrawMarks(int column) {
  const std::vector<engine::ObjectRef>* marks[] = {&m_Memori1Obj, &m_Memori2Obj, &m_Memori3Obj,
                                                   &m_Memori4Obj, &m_Memori5Obj};
  const int level = variant_.positions(State())[static_cast<std::size_t>(column)];
  const std::vector<engine::ObjectRef>& column_marks = *marks[column];
  // Goes by the marks that are linked, not by topLevel. Level 3 shows marks 0, 1 and 2 and hides
  // the rest.
  for (std::size_t j = 0; j < column_marks.size(); ++j)
    engine::SetActive(column_marks[j], static_cast<int>(j) < level);
}

// Both kinds of press end here, so the stored level and its marks change together.
void HeightButtonUnit::Count(int column) {
  int& level = variant_.positions(State())[static_cast<std::size_t>(column)];
  level = Wrapped(level, variant_.topLevel);
  DrawMarks(column);
}

void HeightButtonUnit::OnPress(int number) {
  const int b = number - 1;
  // One flag covers all the buttons: while one is moving, presses on the others are ignored too.
  if (b < 0 || b >= variant_.buttons || m_OnButton) return;
  PlayTapSound();
  engine::GameObject* button = At(buttons_, b);
  // No part means no push to wait for, so the press counts at once.
  if (!button) {
    Count(b);
    return;
  }
  // The height counts up once the button is back out.
  m_OnButton = true;
  // Counting waits for the done callback, so a press is not counted if the unit goes while the
  // button is still moving.
  PushMotion(*button, OsuHoko, m_MoveValue, engine::ObjectRef(&gameObject()), nullptr, [this, b] {
    Count(b);
    m_OnButton = false;
  });
}

bool HeightButtonUnit::InputMatches() const {
  return SamePlaces(variant_.positions(State()), m_Ango,
                    static_cast<std::size_t>(variant_.buttons));
}

// ---- height columns ----

UnitShikakeTakasaObj4::UnitShikakeTakasaObj4() : UnitShikake(kSingle) {}

void UnitShikakeTakasaObj4::Describe(engine::TypeBuilder<UnitShikakeTakasaObj4>& b) {
  using U = UnitShikakeTakasaObj4;
  DescribeFrame(b, kSingle);
  b.Field("m_Tag", &U::m_Tag)
      .Field("m_ObjKyotsuPass", &U::m_ObjKyotsuPass)
      .Field("m_Obj1Pass", &U::m_Obj1Pass)
      .Field("m_Obj2Pass", &U::m_Obj2Pass)
      .Field("m_Obj3Pass", &U::m_Obj3Pass)
      .Field("m_Obj4Pass", &U::m_Obj4Pass)
      .Field("m_Ango", &U::m_Ango);
  DescribeButtons(b, 1, kColumns);
}

void UnitShikakeTakasaObj4::Create() {
  // The objects are left as the room holds them.
  const std::vector<std::string>* columns[] = {&m_Obj1Pass, &m_Obj2Pass, &m_Obj3Pass, &m_Obj4Pass};
  for (int c = 0; c < kColumns; ++c) {
    auto& objects = levels_[static_cast<std::size_t>(c)];
    objects.clear();
    // An empty path still takes its place in the list, so that an object's index stays its level
    // minus one.
    for (const std::string& path : *columns[c])
      objects.emplace_back(path.empty() ? nullptr : FindPart(m_ObjKyotsuPass + path, m_Tag));
  }
}

void UnitShikakeTakasaObj4::OnPress(int number) {
  const int c = number - 1;
  if (c < 0 || c >= kColumns) return;
  PlayTapSound();
  int& level = State().shikakeTakasa4Pass[static_cast<std::size_t>(c)];
  level = Wrapped(level, kTopLevel);
  const auto& objects = levels_[static_cast<std::size_t>(c)];
  // Hiding the whole column first makes the result independent of what was visible: level 3 leaves
  // only object index 2 on show, level 0 none.
  for (const engine::ObjectRef& object : objects) engine::SetActive(object, false);
  if (level >= 1) engine::SetActive(At(objects, level - 1), true);
}

bool UnitShikakeTakasaObj4::InputMatches() const {
  return SamePlaces(State().shikakeTakasa4Pass, m_Ango, kColumns);
}

// ---- moving heights ----

UnitShikakeTakasaObj5::UnitShikakeTakasaObj5() : UnitShikake(kSingleSending) {}

void UnitShikakeTakasaObj5::Describe(engine::TypeBuilder<UnitShikakeTakasaObj5>& b) {
  using U = UnitShikakeTakasaObj5;
  DescribeFrame(b, kSingleSending);
  b.Field("m_Tag", &U::m_Tag)
      .Field("m_ObjPass", &U::m_ObjPass)
      .Enum("IdoHoko", &U::IdoHoko, kAxisNames)
      .Field("m_TakasaPos", &U::m_TakasaPos)
      .Field("m_Ango", &U::m_Ango);
  DescribeButtons(b, 1, kObjects);
}

void UnitShikakeTakasaObj5::Create() {
  objects_.clear();
  for (const std::string& path : m_ObjPass) objects_.emplace_back(FindPart(path, m_Tag));
}

void UnitShikakeTakasaObj5::OnPress(int number) {
  const int o = number - 1;
  if (o < 0 || o >= kObjects) return;
  PlayTapSound();
  int& level = State().shikakeTakasa5Pass[static_cast<std::size_t>(o)];
  level = Wrapped(level, kTopLevel);
  engine::GameObject* object = At(objects_, o);
  // The level is already stored; a missing object or a position list too short for the level only
  // skips the move.
  if (!object || static_cast<std::size_t>(level) >= m_TakasaPos.size()) return;
  glm::vec3 to = object->localPosition;
  // The Axis values 0, 1 and 2 serve directly as component indexes, so one coordinate changes and
  // the other two are kept.
  to[static_cast<int>(IdoHoko)] = m_TakasaPos[static_cast<std::size_t>(level)];
  // There is no busy flag here: a press during the 0.2 s move stores the next level and starts a
  // tween towards it.
  engine::NewTweenOn(*object, engine::ObjectProperty::LocalPosition)
      .Append(engine::LocalMoveTweener(*object, to, kMoveSeconds));
}

bool UnitShikakeTakasaObj5::InputMatches() const {
  return SamePlaces(State().shikakeTakasa5Pass, m_Ango, kObjects);
}

}  // namespace game
