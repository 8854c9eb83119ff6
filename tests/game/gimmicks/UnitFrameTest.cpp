// What every unit shares: hidden controls until the camera has arrived, the prerequisite
// events, the success steps and the move after unlock, and where the input lives.
#include "tests/game/gimmicks/UnitFixture.h"

namespace game::test {
namespace {

class UnitFrame : public UnitFixture {};

TEST_F(UnitFrame, ControlsStayHiddenUntilTheCameraHasArrived) {
  game.SendToTag("PanelWall", "OnScreenButton", 201);
  EXPECT_FALSE(game.Shown(Layer() + "/Dial3/GrpButtonObj"));
  game.ClearMessages();
  game.Frames(1);
  EXPECT_TRUE(game.Shown(Layer() + "/Dial3/GrpButtonObj"));
  // Every unit of the screen shows its locked icon.
  EXPECT_EQ(game.CountReaching("UICanvas/UIController", "DispLockImage"), 9);
}

TEST_F(UnitFrame, APrerequisiteEventKeepsTheRightInputShut) {
  GoTo(201);
  PressAll("Dial4", {4}, 8);  // the right positions 0, 0, 0, 1
  ASSERT_TRUE(Press("Dial4", "OK"));
  EXPECT_FALSE(Event(11));
  EXPECT_EQ(LockSounds(), 1);
  SetEvent(90);
  ASSERT_TRUE(Press("Dial4", "OK"));
  EXPECT_TRUE(Event(11));
  EXPECT_EQ(LockSounds(), 1);

  // The list form needs every event of the list.
  PressAll("Tokei2", {1, 1, 1}, 8);
  for (int i = 0; i < 11; ++i) PressAll("Tokei2", {2}, 8);
  SetEvent(91);
  ASSERT_TRUE(Press("Tokei2", "OK"));
  EXPECT_FALSE(Event(14));
  SetEvent(92);
  ASSERT_TRUE(Press("Tokei2", "OK"));
  EXPECT_TRUE(Event(14));
}

TEST_F(UnitFrame, SuccessOpensTheIconHidesTheControlsAndSavesTheEventWithoutMoving) {
  GoTo(201);
  PressAll("Dial3", {1, 2, 2}, 8);
  for (int i = 0; i < 7; ++i) PressAll("Dial3", {3}, 8);
  ASSERT_TRUE(Press("Dial3", "OK"));
  EXPECT_TRUE(Event(10));
  EXPECT_EQ(game.store().GetString(Const::StoreKey::EventInfo).substr(10, 1), "1");
  EXPECT_EQ(game.CountReaching("UICanvas/UIController", "UnlockLockImage"), 1);
  EXPECT_FALSE(game.Shown(UnitPath("Dial3") + "/GrpButtonObj"));
  EXPECT_EQ(game.CountReaching("UICanvas/PanelWall", "UnDispMoveButton"), 0);
  game.Advance(2.0f);
  EXPECT_EQ(State().nowScreenNo, 201);
}

TEST_F(UnitFrame, TheMoveAfterUnlockComesExactlyOnItsDelay) {
  GoTo(201);
  PressAll("Dial5", {1}, 8);
  ASSERT_TRUE(Press("Dial5", "OK"));
  EXPECT_TRUE(Event(12));
  EXPECT_EQ(game.CountReaching("UICanvas/PanelWall", "UnDispMoveButton"), 1);
  game.Frames(59);
  EXPECT_EQ(State().nowScreenNo, 201);
  game.Frames(1);  // 1.0 s
  EXPECT_EQ(State().nowScreenNo, 100);

  // The moving heights wait their own authored delay, and notify the room first.
  GoTo(205);
  PressAll("TakasaObj5", {1, 2, 3, 4, 5, 5, 5, 5});
  game.ClearMessages();
  ASSERT_TRUE(Press("TakasaObj5", "OK"));
  EXPECT_EQ(game.CountReaching("Room/RoomController", "RaiseShelf"), 1);
  game.Frames(119);
  EXPECT_EQ(State().nowScreenNo, 205);
  game.Frames(1);  // 2.0 s
  EXPECT_EQ(State().nowScreenNo, 100);
}

TEST_F(UnitFrame, LeavingDropsABufferButKeepsPositionsUntilTheRoomIsSetUpAgain) {
  GoTo(202);
  PressAll("ButtonOshi3", {1, 2}, 6);
  GoTo(201);
  PressAll("Dial3", {1}, 8);
  GoTo(202);
  for (int i = 1; i <= 6; ++i) {
    engine::GameObject& guide = Child("ButtonOshi3", "GuideObj/checkImage" + std::to_string(i));
    EXPECT_FLOAT_EQ(guide.localScale.x, 0.6f) << "place " << i << " is empty again";
  }
  EXPECT_EQ(State().shikakeDial3Pass[0], 1);
  // A code entered now starts from its first place.
  PressAll("ButtonOshi3", {1, 2, 3, 3, 2, 1}, 6);
  ASSERT_TRUE(Press("ButtonOshi3", "OK"));
  EXPECT_TRUE(Event(21));

  game.Relaunch();
  game.ToTitle();
  EXPECT_EQ(State().shikakeDial3Pass[0], 0);
  EXPECT_TRUE(Event(21));
}

}  // namespace
}  // namespace game::test
