/*
 * Hands out finished jewels before it accepts a new piece. A jewel waits while its "in" event is
 * on and its "taken" event off: 81 on with 43 off gives JEWEL_3, for example.
 */
#include "game/room/screens/Screen591.h"

#include "game/core/Const.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen591::Describe(engine::TypeBuilder<Screen591>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnJewelButton, &Screen591::OnJewelButton);
}

void Screen591::OnJewelButton() {
  using namespace Const::Item;
  constexpr int kJewel3In = 81, kJewel3Taken = 43, kJewel2In = 63, kJewel2Taken = 82;
  if (On(kJewel3In) && !On(kJewel3Taken)) {
    Raise(kJewel3Taken);
    Give(JEWEL_3);
    HideInRoom("NoBakeStaticObj/get_item_jewel3", "m_GetItemJewel3Obj");
  } else if (On(kJewel2In) && !On(kJewel2Taken)) {
    Raise(kJewel2Taken);
    Give(JEWEL_2_HEAT);
    HideInRoom("NoBakeStaticObj/get_item_jewel2_heat", "m_GetItemJewel2HeatObj");
  } else if (Selected(JEWEL_3_KANETSUMAE)) {
    // The event is saved before the view moves on, so the next tap here finds the jewel ready to
    // be taken.
    Raise(kJewel3In);
    Take(JEWEL_3_KANETSUMAE);
    Go(573);
  } else if (Selected(JEWEL_2)) {
    Raise(kJewel2In);
    Take(JEWEL_2);
    Go(592);
  } else if (Selected(ROCK)) {
    Take(ROCK);  // burnt to nothing; another can be broken out of the mine wall
    Go(596);
  }
}

}  // namespace game::room
