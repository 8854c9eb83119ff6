/*
 * Checks when the music, the bird and the warning alarm sound, from the music source's own state
 * and from the messages that reach the other two. The fixture has already started a game and
 * settled it on screen 100 when a test body begins. Counts run from the last `ClearMessages`, so
 * where a test clears decides what its expectations cover.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

const std::string kBird = "Room/CharaBird";
const std::string kWarning = "Audio/WarningSoundController";

class GameMusic : public test::InPlay {
 protected:
  bool MusicPlaying() {
    return game.Object("GameController/Music").GetComponent<engine::AudioSource>()->isPlaying();
  }
};

TEST_F(GameMusic, PlaysInTheGameAndStopsOnTheTitle) {
  EXPECT_TRUE(MusicPlaying());
  // Nothing has been cleared yet, so this covers the launch and the start of the game together.
  EXPECT_EQ(game.CountReaching(kBird, "StartToriSound"), 1);
  game.ClearMessages();
  game.SendToTag("UIController", "DispTitle");
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(game.CountReaching(kBird, "StopToriSound"), 1);
  // Going to the title may stop the alarm more than once, but must not start it.
  EXPECT_GE(game.CountReaching(kWarning, "StopWarningSound"), 1);
  EXPECT_EQ(game.CountReaching(kWarning, "PlayWarningSound"), 0);
}

TEST_F(GameMusic, EndOfGameSilencesTheAlarmAndTheBird) {
  game.ClearMessages();
  game.SendToTag("UIController", "DispGameClear");
  EXPECT_EQ(game.CountReaching(kBird, "StopToriSound"), 1);
  EXPECT_EQ(game.CountReaching(kWarning, "StopWarningSound"), 1);
}

struct AlarmCase {
  bool tookDiamond;  // event 27
  bool leftFake;     // event 77
  bool alarm;
};

class GameAlarm : public test::InPlay, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(GameAlarm, SoundsWhenTheDiamondIsGoneWithoutAFakeInItsPlace) {
  if (GetParam().tookDiamond) SetEvent(27);
  if (GetParam().leftFake) SetEvent(77);
  game.SendToTag("UIController", "DispTitle");
  // Showing the title sends `StopWarningSound` itself, which would spoil the exact counts for
  // continuing below.
  game.ClearMessages();
  game.ContinueGame();
  EXPECT_EQ(game.CountReaching(kWarning, "PlayWarningSound"), GetParam().alarm ? 1 : 0);
  EXPECT_EQ(game.CountReaching(kWarning, "StopWarningSound"), GetParam().alarm ? 0 : 1);
}

// All four combinations: only diamond taken and no fake left, {true, false}, expects one play and
// no stop; the other three expect the reverse.
INSTANTIATE_TEST_SUITE_P(Events, GameAlarm,
                         ::testing::Values(AlarmCase{false, false, false},
                                           AlarmCase{false, true, false},
                                           AlarmCase{true, false, true},
                                           AlarmCase{true, true, false}));

}  // namespace
}  // namespace game
