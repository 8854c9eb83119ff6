/*
 * Steps the chest through two saved events, one step per tap: 75 for the open lid, then 76 for the
 * item taken. With both on, a tap does nothing, so NISEMONO_KOSEKI is given out here once.
 */
#include "game/room/screens/Screen721.h"

#include "game/core/Const.h"
#include "game/room/RoomMessages.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen721::Describe(engine::TypeBuilder<Screen721>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnTakarabakoButton, &Screen721::OnTakarabakoButton);
}

void Screen721::OnTakarabakoButton() {
  constexpr int kChestOpen = 75, kFakeTaken = 76;
  if (!On(kChestOpen)) {
    Raise(kChestOpen);
    SendToTag(tags::Hiraki6, msgs::OpenHiraki);
  } else if (!On(kFakeTaken)) {
    Raise(kFakeTaken);
    Give(Const::Item::NISEMONO_KOSEKI);
  }
}

}  // namespace game::room
