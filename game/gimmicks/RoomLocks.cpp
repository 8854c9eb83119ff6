/*
 * Runs two code locks on the shared unit frame: a press changes a stored code, the parts are
 * repainted from it, and InputMatches compares it with the answer field. The keypad keeps its
 * digits in the unit and starts empty on each Create, while the window steps levels held in the
 * game state, which outlive the unit. Create must come before any press, as it finds the parts
 * that the presses paint.
 */
#include "game/gimmicks/RoomLocks.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace game {
namespace {

constexpr UnitTraits kSingle{HintForm::Single};

}  // namespace

// ---- safe keypad ----

ShikakeKinko::ShikakeKinko() : UnitShikake(kSingle) {}

void ShikakeKinko::Describe(engine::TypeBuilder<ShikakeKinko>& b) {
  using U = ShikakeKinko;
  DescribeFrame(b, kSingle);
  b.Field("m_Kaito", &U::m_Kaito)
      .Field("m_GuideColorRedOn", &U::m_GuideColorRedOn)
      .Field("m_GuideColorRedOff", &U::m_GuideColorRedOff)
      .Field("m_GuideColorBlueOn", &U::m_GuideColorBlueOn)
      .Field("m_GuideColorBlueOff", &U::m_GuideColorBlueOff);
  DescribeButtons(b, 0, kKeys - 1);
}

void ShikakeKinko::Create() {
  // The answer sets the code length: five entries in m_Kaito give five empty places. With no
  // entries, OnPress ignores all keys.
  m_InputAngoTBL.assign(m_Kaito.size(), kEmpty);
  m_KinkoDialButtonGRP = FindPart(kKeyGroupPath);
  m_KinkoDialButton = FindPart(kKeySetPath);
  for (int k = 0; k < kKeys; ++k) {
    keys_[static_cast<std::size_t>(k)] =
        FindPart(std::string(kKeySetPath) + "/kinko_dial_button" + std::to_string(k));
    PaintPart(keys_[static_cast<std::size_t>(k)].get(), m_ButtonOffColor);
  }
  engine::SetActive(m_KinkoDialButtonGRP, false);
  engine::SetActive(m_KinkoDialButton, true);
  guide_.Find(gameObject(), m_Kaito.size());
  Clear();
}

// Runs on the unlock step and again on destruction, so it sets fixed states instead of toggling; a
// second run changes nothing.
void ShikakeKinko::ShowRoomKeys() {
  engine::SetActive(m_KinkoDialButtonGRP, true);
  engine::SetActive(m_KinkoDialButton, false);
}

void ShikakeKinko::Destroyed() {
  ShowRoomKeys();
}

void ShikakeKinko::Clear() {
  std::fill(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), kEmpty);
  DrawGuide();
}

void ShikakeKinko::DrawGuide() {
  // Marks alternate red and blue: red at places 0, 2 and 4, blue elsewhere.
  for (std::size_t i = 0; i < guide_.size(); ++i) {
    const bool red = i == 0 || i == 2 || i == 4;
    // An image beyond the end of the code counts as empty.
    const bool filled = i < m_InputAngoTBL.size() && m_InputAngoTBL[i] != kEmpty;
    const engine::Color& on = red ? m_GuideColorRedOn : m_GuideColorBlueOn;
    const engine::Color& off = red ? m_GuideColorRedOff : m_GuideColorBlueOff;
    // The scales are this class's own 1.4 and 1.0; CodeGuide::Draw would apply 1.0 and 0.6.
    guide_.Paint(i, filled ? on : off, filled ? kFilledScale : kEmptyScale);
  }
}

engine::Co ShikakeKinko::Flash(int key) {
  engine::GameObject* part = keys_[static_cast<std::size_t>(key)].get();
  PaintPart(part, m_ButtonOnColor);
  co_await engine::WaitSeconds{kFlashSeconds};
  // The reference is read again because the pointer taken before the wait may be stale by now.
  PaintPart(keys_[static_cast<std::size_t>(key)].get(), m_ButtonOffColor);
}

void ShikakeKinko::OnPress(int number) {
  if (number < 0 || number >= kKeys || m_OnButton || m_InputAngoTBL.empty()) return;
  // The busy flag is held only within the press: a key can be pressed again while it flashes.
  m_OnButton = true;
  PlayTapSound();
  StartCoroutine(Flash(number));
  auto place = std::find(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), kEmpty);
  // A full code starts over: after 1 2 3 4 5, pressing 7 leaves 7 in place 0 and the other four
  // empty.
  if (place == m_InputAngoTBL.end()) {
    std::fill(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), kEmpty);
    place = m_InputAngoTBL.begin();
  }
  *place = number;
  DrawGuide();
  m_OnButton = false;
}

bool ShikakeKinko::InputMatches() const {
  return SamePlaces(m_InputAngoTBL, m_Kaito, m_Kaito.size());
}

// ---- window levels ----

ShikakeTakasaMado::ShikakeTakasaMado() : UnitShikake(kSingle) {}

void ShikakeTakasaMado::Describe(engine::TypeBuilder<ShikakeTakasaMado>& b) {
  using U = ShikakeTakasaMado;
  DescribeFrame(b, kSingle);
  b.Field("m_Ango", &U::m_Ango)
      .Field("m_OffColor", &U::m_OffColor)
      .Field("m_OnColor", &U::m_OnColor);
  DescribeButtons(b, 1, kColumns);
}

void ShikakeTakasaMado::Create() {
  // Painted from the levels on creation: the height units share them and may have changed
  // them while the window was not shown.
  for (int c = 0; c < kColumns; ++c) {
    for (int s = 0; s < kSegments; ++s)
      segments_[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)] =
          FindPart(std::string(kPrefix) + "mado_button" + std::to_string(c + 1) + "_" +
                   std::to_string(s + 1));
    PaintColumn(c);
  }
}

void ShikakeTakasaMado::PaintColumn(int column) {
  // Level n lights segments 0 to n - 1: level 3 lights the first three, level 0 none.
  const int level = State().shikakeTakasa4Pass[static_cast<std::size_t>(column)];
  for (int s = 0; s < kSegments; ++s)
    PaintPart(segments_[static_cast<std::size_t>(column)][static_cast<std::size_t>(s)].get(),
              s < level ? m_OnColor : m_OffColor);
}

void ShikakeTakasaMado::OnPress(int number) {
  const int c = number - 1;
  if (c < 0 || c >= kColumns) return;
  PlayTapSound();
  int& level = State().shikakeTakasa4Pass[static_cast<std::size_t>(c)];
  // 3 goes to 4 and 4 back to 0; a negative stored level also restarts at 0.
  level = level + 1 > kTopLevel || level < 0 ? 0 : level + 1;
  PaintColumn(c);
}

bool ShikakeTakasaMado::InputMatches() const {
  return SamePlaces(State().shikakeTakasa4Pass, m_Ango, kColumns);
}

}  // namespace game
