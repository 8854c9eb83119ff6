/*
 * Checks where the back button leads: to an event's target once that event is set, to the screen
 * remembered in the panel's table, or else to the authored screen. The tests walk between screens
 * by tap areas and read the screen number and the table, which maps a screen to the one it was
 * entered from.
 */
#include <gtest/gtest.h>

#include "game/navigation/MoveButtonInfo.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

using test::kBackButton;

class Back : public test::InPlay {
 protected:
  void PressBack() { TapAndSettle(kBackButton); }
};

TEST_F(Back, EventBackTargetWinsOnceItsEventIsSet) {
  GoTo(200);
  TapAreaAndSettle("ToBookshelf");
  PressBack();
  EXPECT_EQ(State().nowScreenNo, 200) << "without event 87 back is the authored one";

  SetEvent(87);
  TapAreaAndSettle("ToBookshelf");
  PressBack();
  EXPECT_EQ(State().nowScreenNo, 300);
}

TEST_F(Back, TableRemembersTheFirstWayInUntilBackUsesIt) {
  SetEvent(86);
  GoTo(100);  // built again, so that the showcase area is tappable
  TapAreaAndSettle("ToShowcase");
  ASSERT_EQ(State().nowScreenNo, 120);
  EXPECT_EQ(Panel().backScreenTable.at(120), 100);

  // Away without back, and in again from the bookshelf wall: the first way in stays.
  GoTo(200);
  TapAreaAndSettle("ToShowcase");
  EXPECT_EQ(Panel().backScreenTable.at(120), 100);
  PressBack();
  EXPECT_EQ(State().nowScreenNo, 100);
  EXPECT_EQ(Panel().backScreenTable.count(120), 0u) << "back consumes the entry";

  // With the old entry used up, this way in is recorded afresh, so back now leads to 200 and not
  // to 100.
  GoTo(200);
  TapAreaAndSettle("ToShowcase");
  PressBack();
  EXPECT_EQ(State().nowScreenNo, 200);
}

TEST_F(Back, AuthoredBackWithoutTableOrEvent) {
  TapAreaAndSettle("ToCounter");
  TapAreaAndSettle("ToCounterDrawer");
  PressBack();
  EXPECT_EQ(State().nowScreenNo, 110);
  PressBack();
  EXPECT_EQ(State().nowScreenNo, 100);
  EXPECT_TRUE(Panel().backScreenTable.empty());
}

TEST_F(Back, EventBackLeavesTheTableEntryInPlace) {
  SetEvent(86);
  GoTo(100);
  TapAreaAndSettle("ToShowcase");
  ASSERT_EQ(Panel().backScreenTable.at(120), 100);

  // A screen with both rules, as a screen template may author it.
  MoveButtonInfo both;
  // The three rules would give different results: the authored target and the table both say 100,
  // event 87 says 300. Arriving at 300 shows that the event wins, and the table entry for 120 is
  // left unused.
  both.backNo = 100;
  both.onEventBack = true;
  both.eventNo = 87;
  both.eventBackNo = 300;
  both.onBeforeBack = true;
  game.SendToTag("PanelWall", "SetMoveButton", both);
  SetEvent(87);
  PressBack();
  EXPECT_EQ(State().nowScreenNo, 300);
  EXPECT_EQ(Panel().backScreenTable.at(120), 100);
}

TEST_F(Back, EveryGameStartBeginsWithAnEmptyTable) {
  SetEvent(86);
  GoTo(100);
  TapAreaAndSettle("ToShowcase");
  ASSERT_FALSE(Panel().backScreenTable.empty());
  // The table is filled before leaving for the title, so continuing has something to clear.
  game.SendToTag("UIController", "DispTitle");
  game.ContinueGame();
  EXPECT_TRUE(Panel().backScreenTable.empty());
}

}  // namespace
}  // namespace game
