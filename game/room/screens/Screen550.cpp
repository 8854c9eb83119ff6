/*
 * Uses saved event 9 to hand out KOWARETA_ISU a single time: the tap that finds it off raises it,
 * and later taps go to 560.
 */
#include "game/room/screens/Screen550.h"

#include "game/core/Const.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen550::Describe(engine::TypeBuilder<Screen550>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnDeskButton, &Screen550::OnDeskButton);
}

void Screen550::OnDeskButton() {
  constexpr int kBrokenChairTaken = 9;
  if (On(kBrokenChairTaken)) {
    Go(560);
  } else {
    Raise(kBrokenChairTaken);
    Give(Const::Item::KOWARETA_ISU);
  }
}

}  // namespace game::room
