/*
 * Routes a tap on the shelf by event 22: while it is off the tap raises it and opens the door, and
 * afterwards event 25 picks the next screen.
 */
#include "game/room/screens/Screen310.h"

#include "game/room/RoomMessages.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen310::Describe(engine::TypeBuilder<Screen310>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnTanaButton, &Screen310::OnTanaButton);
}

void Screen310::OnTanaButton() {
  constexpr int kShelfDoorOpen = 22, kSafeOpen = 25;
  if (!On(kShelfDoorOpen)) {
    Raise(kShelfDoorOpen);
    SendToTag(tags::Hiraki1, msgs::OpenHiraki);
  } else {
    Go(On(kSafeOpen) ? 323 : 321);
  }
}

}  // namespace game::room
