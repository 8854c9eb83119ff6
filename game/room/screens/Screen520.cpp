#include "game/room/screens/Screen520.h"

#include "game/core/Const.h"
#include "game/room/RoomStoryMessages.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen520::Describe(engine::TypeBuilder<Screen520>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnSharinButton, &Screen520::OnSharinButton);
}

void Screen520::OnSharinButton() {
  constexpr int kWheelFitted = 37, kBoltFitted = 38, kBoltDriven = 39;
  constexpr int kBoltScreen = 521;  // its arrival drives the bolt in, which raises 39
  if (On(kWheelFitted) && !On(kBoltFitted) && Selected(Const::Item::BOLT_SUPANA)) {
    Raise(kBoltFitted);
    Take(Const::Item::BOLT_SUPANA);
    Go(kBoltScreen);
  } else if (On(kBoltFitted) && !On(kBoltDriven)) {
    // The spanner is spent and the bolt in, but the driving never finished (the game was left
    // while it played): play it again, or the bolt would never count as driven home.
    Go(kBoltScreen);
  } else if (On(kWheelFitted)) {
    return;
  } else if (Selected(Const::Item::TOROKKO_SHARIN)) {
    Raise(kWheelFitted);
    Take(Const::Item::TOROKKO_SHARIN);
    ToRoom(msgs::SetTorokkoSharin);
  }
}

}  // namespace game::room
