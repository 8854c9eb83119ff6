/*
 * Serves one stand for three pieces, each tap running the first rule that fits. The two ores use a
 * pair of events each, worked and taken, and the finished piece waits while the first is on and
 * the second off. ROCK has no event: its own item state PUT_ITEM records that it lies there.
 */
#include "game/room/screens/Screen570.h"

#include "game/core/Const.h"
#include "game/room/RoomStoryMessages.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen570::Describe(engine::TypeBuilder<Screen570>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnKosekiButton, &Screen570::OnKosekiButton);
}

void Screen570::OnKosekiButton() {
  using namespace Const::Item;
  constexpr int kOreWorked = 42, kJewel3Taken = 80, kPeriWorked = 84, kJewel4Taken = 85;
  if (On(kOreWorked) && !On(kJewel3Taken)) {
    Raise(kJewel3Taken);
    Give(JEWEL_3_KANETSUMAE);
    ToRoom(msgs::UnDispGetItemJewel3Kanetsumae);
  } else if (On(kPeriWorked) && !On(kJewel4Taken)) {
    Raise(kJewel4Taken);
    Give(JEWEL_4);
    ToRoom(msgs::UnDispGetItemJewel4);
  } else if (ItemIs(ROCK, Const::ItemInfo::PUT_ITEM)) {
    Give(ROCK);
    ToRoom(msgs::UnDispKakoDaiRock);
  } else if (!On(kOreWorked) && Selected(KOSEKI)) {
    // Raised and taken before Go, which replaces this screen.
    Raise(kOreWorked);
    Take(KOSEKI);
    Go(571);
  } else if (!On(kPeriWorked) && Selected(KOSEKI_PERI)) {
    Raise(kPeriWorked);
    Take(KOSEKI_PERI);
    Go(576);
  } else if (Selected(ROCK)) {
    Put(ROCK);  // it stays on the stand, and is taken back by the next tap
    Go(572);
  }
}

}  // namespace game::room
