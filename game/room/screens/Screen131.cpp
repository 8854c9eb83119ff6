/*
 * Places the selected ornament on its pedestal, with the raised events as the only record of
 * progress.
 */
#include "game/room/screens/Screen131.h"

#include <array>

#include "game/core/Const.h"
#include "game/room/RoomStoryMessages.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

namespace {

struct Pedestal {
  int event;
  int ornament;
  engine::Msg<> setMessage;
};
constexpr std::array<Pedestal, 4> kPedestals{{
    {52, Const::Item::TORI_OKIMONO_1, msgs::SetItemToriOkimono1},
    {53, Const::Item::TORI_OKIMONO_2, msgs::SetItemToriOkimono2},
    {54, Const::Item::TORI_OKIMONO_3, msgs::SetItemToriOkimono3},
    {55, Const::Item::TORI_OKIMONO_4, msgs::SetItemToriOkimono4},
}};
constexpr int kAllPlacedEvent = 72;
constexpr int kRisingScreen = 132;

}  // namespace

void Screen131::Describe(engine::TypeBuilder<Screen131>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnDaizaButton, &Screen131::OnDaizaButton);
}

void Screen131::OnDaizaButton() {
  for (const Pedestal& p : kPedestals) {
    // Skips pedestals already filled and ornaments not selected; if no row is left, the tap does
    // nothing.
    if (On(p.event) || !Selected(p.ornament)) continue;
    Raise(p.event);
    Take(p.ornament);
    ToRoom(p.setMessage);
    // Has to follow Raise, since the check reads the event just set: with 52, 53 and 55 up,
    // placing ornament 3 raises 54, then 72.
    CheckUnLock();
    return;
  }
}

void Screen131::CheckUnLock() {
  for (const Pedestal& p : kPedestals)
    if (!On(p.event)) return;
  Raise(kAllPlacedEvent);
  Go(kRisingScreen);
}

}  // namespace game::room
