/*
 * Chooses the next screen at each tap from event 7, so the way in changes as soon as that is
 * raised.
 */
#include "game/room/screens/Screen210.h"

#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen210::Describe(engine::TypeBuilder<Screen210>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnTorikagoButton, &Screen210::OnTorikagoButton);
}

void Screen210::OnTorikagoButton() {
  constexpr int kCageOpen = 7;
  Go(On(kCageOpen) ? 215 : 212);
}

}  // namespace game::room
