/*
 * Gives at most one thing per tap, with events 44 and 8 keeping the order. After both, a tap does
 * nothing unless event 12 is up and 13 is not; this screen only reads those two.
 */
#include "game/room/screens/Screen215.h"

#include "game/core/Const.h"
#include "game/room/screens/ScreenMessages.h"

namespace game::room {

void Screen215::Describe(engine::TypeBuilder<Screen215>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnKagoButton, &Screen215::OnKagoButton);
}

void Screen215::OnKagoButton() {
  constexpr int kOrnamentTaken = 44, kPerchTaken = 8, kBirdFlown = 12, kJewelTaken = 13;
  if (!On(kOrnamentTaken)) {
    Raise(kOrnamentTaken);
    Give(Const::Item::TORI_OKIMONO_1);
  } else if (!On(kPerchTaken)) {
    Raise(kPerchTaken);
    Give(Const::Item::TOMARI_KI);
  } else if (On(kBirdFlown) && !On(kJewelTaken)) {
    Go(216);  // the jewel the bird brought, in its nest
  }
}

}  // namespace game::room
