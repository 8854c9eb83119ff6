/*
 * Decides what a tap on the chair's place does from saved events first and the selected item
 * second.
 */
#include "game/room/screens/Screen410.h"

#include "game/core/Const.h"
#include "game/room/RoomStoryMessages.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen410::Describe(engine::TypeBuilder<Screen410>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnIsuButton, &Screen410::OnIsuButton);
}

void Screen410::OnIsuButton() {
  constexpr int kBirdFlown = 12, kChairPlaced = 11, kAfterChair = 83;
  if (On(kBirdFlown)) return;
  // With 11 on the item bar no longer matters: 83 on leads to 451, 83 off to 455.
  if (On(kChairPlaced))
    Go(On(kAfterChair) ? 451 : 455);
  else if (Selected(Const::Item::ISU))
    ToRoom(msgs::SetIsu);
  else
    Go(490);  // the mark where the chair goes
}

}  // namespace game::room
