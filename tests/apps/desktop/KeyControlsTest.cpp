/*
 * Checks that desktop keys act as taps on the buttons currently shown, by running the game through
 * a test driver. PressKey returns whether the key pressed something, and the tests compare that
 * with the messages delivered or the screen number reached.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/desktop/KeyControls.h"
#include "game/core/GameState.h"
#include "tests/game/flow/GameDriver.h"

namespace desktop {
namespace {

game::test::DriverOptions WindowContent() {
  game::test::DriverOptions o;
  o.content = std::filesystem::path(ESCAPE_TEST_FIXTURES) / "desktop";
  o.screenWidth = 540;
  o.screenHeight = 960;
  return o;
}

TEST(KeyControlsTest, EscOpensTheMenuThatIsShownOnTheTitleAndInPlay) {
  game::test::GameDriver game(WindowContent());
  game.ToTitle();
  // Empties the record so that the count of 1 below comes from this key press alone; the second
  // part clears it again for the same reason.
  game.ClearMessages();
  EXPECT_TRUE(PressKey(game.world(), GameKey::Menu));
  EXPECT_EQ(game.CountDelivered("DispMenuBoard"), 1);

  game.StartNewGame();
  game.ClearMessages();
  EXPECT_TRUE(PressKey(game.world(), GameKey::Menu));
  EXPECT_EQ(game.CountDelivered("DispMenuBoard"), 1);
}

TEST(KeyControlsTest, ArrowsPressThePanelButtonsOnlyWhenAFingerCouldReachThem) {
  game::test::GameDriver game(WindowContent());
  game.ToTitle();
  EXPECT_FALSE(PressKey(game.world(), GameKey::Right));  // no panel on the title
  game.StartNewGame();

  EXPECT_FALSE(PressKey(game.world(), GameKey::Back));  // screen 100 has no way back
  EXPECT_TRUE(PressKey(game.world(), GameKey::Right));
  // The move must finish before the number is read: Right leads from 100 to 200, and Left back to
  // 100.
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(game.state().nowScreenNo, 200);
  EXPECT_TRUE(PressKey(game.world(), GameKey::Left));
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(game.state().nowScreenNo, 100);

  // Covered by the cinema view: the key does what a finger would, nothing.
  game.SendToTag("UIController", "StartCinema");
  // Gives the cinema view a frame to take effect before the key is tried.
  game.Frames(1);
  EXPECT_FALSE(PressKey(game.world(), GameKey::Right));
  EXPECT_EQ(game.state().nowScreenNo, 100);
}

}  // namespace
}  // namespace desktop
