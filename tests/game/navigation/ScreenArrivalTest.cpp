/*
 * Checks what happens in the frames after a screen is loaded: the camera glides or jumps, input
 * stays locked, and some screens pass on to another by themselves. The tests count frames, at 60
 * to a second, because several checks hold only up to one exact frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

using test::kBackButton;
using test::kScreenLayers;

class ScreenArrival : public test::InPlay {};

// The events set before the door is opened, and the screen on which play comes to rest.
struct SafeDoorCase {
  std::vector<int> events;
  int settlesOn;
};

// GoogleTest finds this by the type's namespace and uses it to name a case, for example "events {
// 86 87 } settle on 321".
void PrintTo(const SafeDoorCase& c, std::ostream* out) {
  *out << "events {";
  for (const int e : c.events) *out << " " << e;
  *out << " } settle on " << c.settlesOn;
}

class SafeDoor : public test::InPlay, public ::testing::WithParamInterface<SafeDoorCase> {};

TEST_P(SafeDoor, SwitchesToTheOpenSafeOnlyWithBothEventsAndThenNeverShowsItsButtons) {
  for (const int e : GetParam().events) SetEvent(e);
  // Straight to the door: the way through the safe view would raise event 87 on the way.
  GoTo(300);
  game.SendToTag("PanelWall", "OnScreenButton", 320);
  // Watched in each frame, since a button that flashed up on the door before the switch would be
  // missed by a check at the end.
  bool backShownOnTheDoor = false;
  for (int frame = 0; frame < 120; ++frame) {  // past the door's move and the open safe's
    game.Frames(1);
    if (State().nowScreenNo == 320 && game.Shown(kBackButton)) backShownOnTheDoor = true;
  }
  const bool switches = GetParam().settlesOn == 321;
  EXPECT_EQ(State().nowScreenNo, GetParam().settlesOn);
  // A door that stays must show its back button at some time, and one that switches must not show
  // it at all.
  EXPECT_EQ(backShownOnTheDoor, !switches);
  EXPECT_FALSE(State().onMoveLock);
  EXPECT_TRUE(game.Shown(kBackButton));
  // Holds for both outcomes, as the door and the open safe both lead back to 310.
  EXPECT_EQ(Panel().m_MoveButtonInfo.backNo, 310);
}

INSTANTIATE_TEST_SUITE_P(Events, SafeDoor,
                         ::testing::Values(SafeDoorCase{{}, 320}, SafeDoorCase{{86}, 320},
                                           SafeDoorCase{{87}, 320}, SafeDoorCase{{86, 87}, 321}));

TEST_F(ScreenArrival, DeskJumpsWhenComingBackFromItsDrawer) {
  GoTo(400);
  ASSERT_TRUE(TapArea("ToDesk").pressed);
  game.Frames(1);
  EXPECT_TRUE(State().onMoveLock) << "from the desk wall the camera glides";
  ASSERT_TRUE(game.Settle());

  State().itemInfo[Const::Item::MISSION_MEMO_CLOSE] = Const::ItemInfo::SELECT_ITEM;
  TapAreaAndSettle("ToDeskDrawer");
  ASSERT_EQ(State().nowScreenNo, 411);
  ASSERT_TRUE(game.Tap(test::kBackButton).pressed);
  // Cleared after the tap and before the arrival, so the count below belongs to the desk alone.
  game.ClearMessages();
  game.Frames(1);  // the arrival: the camera is there and the move has ended in this frame
  EXPECT_EQ(State().nowScreenNo, 410);
  EXPECT_TRUE(CameraAtView(410));
  EXPECT_FALSE(State().onMoveLock);
  EXPECT_EQ(game.CountDelivered("DispMoveButton"), 1);
  EXPECT_TRUE(game.Shown(kBackButton));
}

TEST_F(ScreenArrival, HatchIsACinemaThatGoesOnToTheTunnelAfterItsGlideAndASecond) {
  const std::string menu = "UICanvas/Game/MenuButtonGroup";
  const std::string cinema = "UICanvas/Game/Cinema";
  GoTo(400);
  ASSERT_TRUE(TapArea("ToHatch").pressed);
  game.Frames(1);  // arrival
  EXPECT_EQ(State().nowScreenNo, 500);
  EXPECT_FALSE(game.Shown(menu));
  EXPECT_TRUE(game.Shown(cinema));
  EXPECT_TRUE(State().onMoveLock);

  // The glide takes 90 frames and the wait 60, counted from the arrival frame. After 149 the hatch
  // is still there, and the 150th loads the tunnel.
  game.Frames(149);  // 1.5 s of glide and 1 s of waiting, less one frame
  EXPECT_EQ(State().nowScreenNo, 500);
  EXPECT_TRUE(State().onMoveLock);
  EXPECT_FALSE(game.Shown(menu));
  game.Frames(1);
  EXPECT_EQ(State().nowScreenNo, 510);
  // The old screen is gone in the same frame in which the number changes.
  EXPECT_FALSE(game.Exists(kScreenLayers + "/Screen500"));

  game.Frames(1);  // the tunnel arrives: menu back, overlay gone, but gliding
  EXPECT_TRUE(game.Shown(menu));
  EXPECT_FALSE(game.Shown(cinema));
  EXPECT_TRUE(State().onMoveLock);
  ASSERT_TRUE(game.Settle());
  EXPECT_TRUE(game.Shown(kBackButton));
  TapAndSettle(kBackButton);
  EXPECT_EQ(State().nowScreenNo, 400);
}

}  // namespace
}  // namespace game
