/*
 * Implements all wheel families in one class, with the WheelVariant choosing the number of places,
 * the symbols and the state array. A place's step lives in GameState, not in the unit; Step
 * changes it there and Draw turns it into a text, a picture or a rotation. InputMatches reads the
 * same array, so the answer is checked against the stored steps and not against what the objects
 * display. StepCount sets the range in which Step wraps.
 */
#include "game/gimmicks/WheelUnits.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {
namespace {

const char* DisplayGroupOf(WheelKind kind) {
  switch (kind) {
    case WheelKind::Suji:
    case WheelKind::Moji:
      return "GrpTextObj";
    case WheelKind::RomanSuji:
      return "GrpRomanSuji";
    default:
      return "GrpZukei";
  }
}

// The part before the slash must name the same group as DisplayGroupOf, or the symbols would lie
// outside the group the frame shows and hides. Children count from 1: place 0 of a Suji unit is
// "GrpTextObj/Text1".
const char* DisplayPrefixOf(WheelKind kind) {
  switch (kind) {
    case WheelKind::Suji:
    case WheelKind::Moji:
      return "GrpTextObj/Text";
    case WheelKind::RomanSuji:
      return "GrpRomanSuji/Image";
    default:
      return "GrpZukei/Image";
  }
}

char Letter(int index) {
  return static_cast<char>('A' + index);
}

}  // namespace

// Both the base and this class keep references into v, so the variant must outlive the unit.
WheelUnit::WheelUnit(const WheelVariant& v)
    : UnitShikake(v.traits, DisplayGroupOf(v.kind)), variant_(v) {}

void WheelUnit::Create() {
  display_.clear();
  for (int i = 0; i < variant_.places; ++i) {
    // The reference is added even when the child is not found, so that display_ stays indexed by
    // place; Draw then skips that place. It must be added before Draw(i) reads it.
    display_.emplace_back(Child((DisplayPrefixOf(variant_.kind) + std::to_string(i + 1)).c_str()));
    Draw(i);
  }
}

const std::vector<std::string>& WheelUnit::SpritesOf(int place) const {
  if (variant_.kind == WheelKind::RomanSuji) return m_RomanSujiSprite;
  if (variant_.kind != WheelKind::ZukeiSuji) return m_ZukeiSprite;
  // Sets are numbered from 1 and places from 0, so place 2 uses m_Zukei3Sprite.
  const std::vector<std::string>* sets[] = {&m_Zukei1Sprite, &m_Zukei2Sprite, &m_Zukei3Sprite,
                                            &m_Zukei4Sprite};
  return place >= 0 && place < 4 ? *sets[place] : m_Zukei1Sprite;
}

int WheelUnit::StepCount(int place) const {
  (void)place;
  switch (variant_.kind) {
    case WheelKind::Suji:
      return 10;
    case WheelKind::Moji:
      return kLetters;
    case WheelKind::RomanSuji:
      return kRomanValues;  // twelve values, whatever the number of images
    case WheelKind::ZukeiKaiten:
      return static_cast<int>(m_ZukeiRotateZ.size());
    case WheelKind::Zukei:
      return static_cast<int>(m_ZukeiSprite.size());
    case WheelKind::ZukeiSuji:
      // Every place steps through as many images as the first set holds.
      return static_cast<int>(m_Zukei1Sprite.size());
  }
  return 0;
}

void WheelUnit::Draw(int place) {
  engine::GameObject* shown = display_[static_cast<std::size_t>(place)].get();
  if (!shown) return;
  // Read from the game state on each draw, so a newly created unit shows the steps already stored
  // there.
  const int s = variant_.positions(State())[static_cast<std::size_t>(place)];
  switch (variant_.kind) {
    case WheelKind::Suji:
    case WheelKind::Moji:
      if (auto* text = shown->GetComponent<engine::Text>())
        text->SetText(variant_.kind == WheelKind::Suji ? std::to_string(s)
                                                       : std::string(1, Letter(s)));
      return;
    case WheelKind::ZukeiKaiten:
      // Step 1 turns the image to -90 degrees, step 3 to -270; a step outside the table leaves the
      // rotation as it was.
      if (s >= 0 && s < static_cast<int>(m_ZukeiRotateZ.size()))
        shown->SetLocalEulerAngles({0.0f, 0.0f, m_ZukeiRotateZ[static_cast<std::size_t>(s)]});
      return;
    default: {
      const std::vector<std::string>& sprites = SpritesOf(place);
      auto* image = shown->GetComponent<engine::Image>();
      if (image && s >= 0 && static_cast<std::size_t>(s) < sprites.size())
        image->m_Sprite = sprites[static_cast<std::size_t>(s)];
      return;
    }
  }
}

std::string WheelUnit::Shown(int place) const {
  engine::GameObject* shown = place >= 0 && place < static_cast<int>(display_.size())
                                  ? display_[static_cast<std::size_t>(place)].get()
                                  : nullptr;
  if (!shown) return {};
  if (auto* text = shown->GetComponent<engine::Text>()) return text->Shown();
  // For ZukeiKaiten this is the picture name alone, which does not tell how far the image is
  // turned.
  if (auto* image = shown->GetComponent<engine::Image>()) return image->m_Sprite;
  return {};
}

void WheelUnit::OnPress(int number) {
  // Button numbers start at 1, so OnButton3 steps place 2 forward. Letters have their own up and
  // down handlers, which call Step directly.
  if (variant_.kind != WheelKind::Moji) Step(number - 1, 1);
}

void WheelUnit::Step(int place, int by) {
  if (place < 0 || place >= variant_.places) return;
  const int steps = StepCount(place);
  // An image set with no entries has no steps, so the press ends here without sound or state
  // change.
  if (steps <= 0) return;
  PlayTapSound();
  int& s = variant_.positions(State())[static_cast<std::size_t>(place)];
  s += by;
  // Wraps at both ends: a digit at 9 steps to 10 and becomes 0, and a letter stepped back from A
  // reaches -1 and becomes 25, Z.
  if (s >= steps) s = 0;
  if (s < 0) s = steps - 1;
  Draw(place);
}

bool WheelUnit::InputMatches() const {
  std::span<const int> positions = variant_.positions(State());
  const auto places = static_cast<std::size_t>(variant_.places);
  switch (variant_.kind) {
    case WheelKind::Suji:
    case WheelKind::Moji: {
      // Compared character by character, so a leading zero is a place like any other.
      if (m_AngoText.size() < places) return false;
      for (std::size_t i = 0; i < places; ++i) {
        const int s = positions[i];
        // Turns the step into the character Draw shows: step 7 is '7' for digits and 'H' for
        // letters.
        const char shown =
            variant_.kind == WheelKind::Suji ? static_cast<char>('0' + s) : Letter(s);
        if (shown != m_AngoText[i]) return false;
      }
      return true;
    }
    case WheelKind::RomanSuji: {
      // The answer names numeral values 1 to 12; the state holds their index.
      if (m_AngoValues.size() < places) return false;
      // An authored 12 matches step 11, the last numeral.
      for (std::size_t i = 0; i < places; ++i)
        if (positions[i] != m_AngoValues[i] - 1) return false;
      return true;
    }
    default:
      // For shapes the answer holds the steps themselves, counted from 0; for turned shapes, 2
      // means half a turn.
      return SamePlaces(positions, m_AngoValues, places);
  }
}

}  // namespace game
