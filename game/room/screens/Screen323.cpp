/*
 * Runs the diamond's stand as a small state machine kept in two saved events. With 27 off the
 * diamond is there; with 27 on, 77 tells the fake (on) from an empty stand (off). Each tap tests
 * these in order before it looks at the selected item, so an occupied stand is emptied before
 * anything can be placed.
 */
#include "game/room/screens/Screen323.h"

#include "game/audio/AudioMessages.h"
#include "game/core/Const.h"
#include "game/core/Tags.h"
#include "game/room/RoomStoryMessages.h"
#include "game/room/screens/ScreenMessages.h"
#include "game/ui/UIMessages.h"

namespace game::room {

void Screen323::Describe(engine::TypeBuilder<Screen323>& b) {
  DescribeScreen(b);
  b.Handler(taps::OnDiaButton, &Screen323::OnDiaButton);
}

void Screen323::OnDiaButton() {
  using Const::Item::BIG_DIAMOND;
  using Const::Item::JEWEL_LOUPE;
  using Const::Item::NISEMONO_KOSEKI;
  constexpr int kDiamondTaken = 27, kFakeOnStand = 77;
  // Tested before the taking branch, so looking through the loupe leaves the diamond and the alarm
  // alone.
  if (!On(kDiamondTaken) && Selected(JEWEL_LOUPE)) {
    SendToTag(tags::UIController, msgs::DispJewelLoupeBoard);
  } else if (!On(kDiamondTaken)) {
    // The diamond leaves the stand: it goes down, and the alarm sounds.
    ToRoom(msgs::KinkoDiaNashi);
    Give(BIG_DIAMOND);
    Raise(kDiamondTaken);
    SendToTag(tags::WarningSoundController, msgs::PlayWarningSound);
  } else if (On(kFakeOnStand)) {
    // The fake is taken back: the stand is empty again.
    ToRoom(msgs::KinkoDiaNashi);
    Give(NISEMONO_KOSEKI);
    Clear(kFakeOnStand);
    SendToTag(tags::WarningSoundController, msgs::PlayWarningSound);
  } else if (Selected(BIG_DIAMOND)) {
    Put(BIG_DIAMOND);
    ToRoom(msgs::SetBigDiamond);
    // Makes the next tap a fresh taking, alarm included.
    Clear(kDiamondTaken);
  } else if (Selected(NISEMONO_KOSEKI)) {
    Raise(kFakeOnStand);
    Take(NISEMONO_KOSEKI);
    ToRoom(msgs::SetBigDiamondNisemono);
  }
}

}  // namespace game::room
