// What every unit shares: hidden controls until the camera has arrived, the prerequisite
// events, the success steps, the move after unlock, the lock icon and the pressed look. Where
// the input lives across screens and relaunches is played by the fixture's scripts.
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

TEST_F(UnitFrame, TheLockIconLocksOnArrivalAndOpensWithItsSoundOrSilently) {
  engine::GameObject& icon = game.Object("UICanvas/LockImage");
  auto sprite = [&] { return icon.GetComponent<engine::Image>()->m_Sprite; };
  auto* sound = icon.GetComponent<engine::AudioSource>();
  GoTo(201);
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_EQ(sprite(), "lock");
  PressAll("Dial5", {1}, 8);
  ASSERT_TRUE(Press("Dial5", "OK"));
  EXPECT_EQ(sprite(), "unlock");
  EXPECT_TRUE(sound->isPlaying());

  sound->Stop();
  game.SendToTag("UIController", "DispLockImage", true);
  EXPECT_EQ(sprite(), "lock");
  game.SendToTag("UIController", "UnlockLockImageNoSound");
  EXPECT_EQ(sprite(), "unlock");
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(UnitFrame, AnOverlayButtonLooksPressedWhileTheFingerIsOnIt) {
  GoTo(201);
  const std::string button = UnitPath("Dial3") + "/GrpButtonObj/Button1";
  engine::GameObject& picture = game.Object(button + "/Picture");
  const engine::TapResult down =
      engine::PointerDown(game.world(), *engine::ScreenPointOf(game.Object(button)));
  EXPECT_EQ(picture.localPosition, glm::vec3(2, -2, 0));
  EXPECT_EQ(State().shikakeDial3Pass[0], 0) << "a finger held down presses nothing yet";
  engine::PointerUp(down);
  EXPECT_EQ(picture.localPosition, glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace game::test
