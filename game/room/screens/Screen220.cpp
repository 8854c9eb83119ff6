#include "game/room/screens/Screen220.h"

#include "game/room/Jyutan.h"
#include "game/room/RoomMessages.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen220::Describe(engine::TypeBuilder<Screen220>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnJyutanButton, &Screen220::OnJyutanButton);
}

void Screen220::OnJyutanButton() {
  // The carpet lies flat again after every set-up, so it can always be turned back anew.
  if (!Jyutan::IsOpen(world())) {
    Raise(49);
    SendToTag(tags::Jyutan, msgs::OpenJyutan);
  } else {
    Go(221);
  }
}

}  // namespace game::room
