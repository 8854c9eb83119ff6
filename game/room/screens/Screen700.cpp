/*
 * Sends taps in the mine to the breaking screens when their conditions hold, and otherwise ignores
 * them. The handlers change no event or item themselves; they only choose whether to move the
 * view.
 */
#include "game/room/screens/Screen700.h"

#include "engine/scene/GameObject.h"
#include "game/core/Const.h"
#include "game/room/KozanController.h"
#include "game/room/RoomParts.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen700::Describe(engine::TypeBuilder<Screen700>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnHikaruIwaButton, &Screen700::OnHikaruIwaButton)
      .Handler(taps::OnRockButton1, &Screen700::OnRockButton1)
      .Handler(taps::OnRockButton2, &Screen700::OnRockButton2);
}

// The light status is read once, when the screen wakes, and sets the picture either way, on or
// off. A missing picture is skipped.
void Screen700::Awake() {
  m_BlackLightImageObj = FindPart(*this, &gameObject(), "BlackLightImage", "m_BlackLightImageObj");
  if (engine::GameObject* image = m_BlackLightImageObj.get())
    image->SetActive(KozanController::LightStatus(world()) == Const::Kozan::HAKKO);
}

void Screen700::OnHikaruIwaButton() {
  constexpr int kGlowSeen = 60, kPeriTaken = 61;
  // Needs 60 on, 61 off and the pickaxe selected, all together.
  if (On(kGlowSeen) && !On(kPeriTaken) && Selected(Const::Item::PICKEL)) Go(740);
}

void Screen700::OnRockButton() {
  using Const::Item::ROCK;
  // One rock at a time: none while one is in the bar or on the working stand.
  if (ItemIs(ROCK, Const::ItemInfo::GET_ITEM) || ItemIs(ROCK, Const::ItemInfo::PUT_ITEM)) return;
  if (Selected(Const::Item::PICKEL)) Go(750);
}

}  // namespace game::room
