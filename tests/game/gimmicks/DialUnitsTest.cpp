// Step dials, clock hands, the combination dial, the crank handle and the levers.
#include "game/gimmicks/DialUnits.h"
#include "tests/game/gimmicks/UnitFixture.h"

namespace game::test {
namespace {

class Dials : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    GoTo(201);
  }
};

TEST_F(Dials, ATurnTakesAnEighthOfASecondWithTheInputLockHeld) {
  engine::GameObject& dial = Room("Dials/D3_1");
  ASSERT_TRUE(Press("Dial3", "Button1"));
  EXPECT_EQ(State().shikakeDial3Pass[0], 1) << "written at the press";
  EXPECT_TRUE(State().onMoveLock);
  game.Frames(4);
  EXPECT_TRUE(TurnedTo(dial, {0, 0, -45.0f * 4 * 8 / 60}));
  // A second dial cannot start while the first turns.
  ASSERT_TRUE(Press("Dial3", "Button2"));
  EXPECT_EQ(State().shikakeDial3Pass[1], 0);
  game.Frames(3);
  EXPECT_TRUE(State().onMoveLock);
  game.Frames(1);  // 8 frames: 0.133 s, the first frame past 0.125 s
  EXPECT_FALSE(State().onMoveLock);
  EXPECT_TRUE(TurnedTo(dial, {0, 0, -45}));
}

TEST_F(Dials, TheEighthStepTurnsOnFromMinus315ToZero) {
  engine::GameObject& dial = Room("Dials/D3_1");
  PressAll("Dial3", {1, 1, 1, 1, 1, 1, 1}, 8);
  EXPECT_TRUE(TurnedTo(dial, {0, 0, -315}));
  ASSERT_TRUE(Press("Dial3", "Button1"));
  EXPECT_EQ(State().shikakeDial3Pass[0], 0);
  game.Frames(4);
  // Half way the dial stands near -339 (= 21), never near -157 as a turn back would.
  EXPECT_TRUE(TurnedTo(dial, {0, 0, -315.0f - 45.0f * 4 * 8 / 60}));
  game.Frames(4);
  EXPECT_TRUE(TurnedTo(dial, {0, 0, 0}));
}

TEST_F(Dials, AWrongAnswerSoundsAndLeavesTheDials) {
  PressAll("Dial6", {1, 6}, 8);  // 1, 0, 0, 0, 0, 1; the answer is 1, 0, 0, 0, 0, 2
  ASSERT_TRUE(Press("Dial6", "OK"));
  EXPECT_EQ(LockSounds(), 1);
  EXPECT_FALSE(Event(13));
  EXPECT_EQ(State().shikakeDial6Pass[5], 1);
  PressAll("Dial6", {6}, 8);
  ASSERT_TRUE(Press("Dial6", "OK"));
  EXPECT_TRUE(Event(13));
  // The dials are found under the object of the unit's own tag.
  EXPECT_TRUE(TurnedTo(game.Object("Room/DialStand/D6_6"), {0, 0, -90}));
}

// The combination dial of the worked example: marks "1" to "8", code R3, L6, R1.
class CombinationDial : public Dials {
 protected:
  void Turn(const char* button, int times) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(Press("KinkoDial", button));
      game.Frames(8);
    }
  }
  float GuideScale(int place) {
    return Child("KinkoDial", "GuideObj/checkImage" + std::to_string(place)).localScale.x;
  }
};

TEST_F(CombinationDial, OpensOnTheWorkedExample) {
  Turn("RightButton", 2);  // to mark 3
  Turn("LeftButton", 1);   // records R3, to mark 2
  EXPECT_FLOAT_EQ(GuideScale(1), 1.0f);
  EXPECT_FLOAT_EQ(GuideScale(2), 0.6f);
  Turn("LeftButton", 4);   // to mark 6
  Turn("RightButton", 1);  // records L6, to mark 7
  Turn("RightButton", 1);  // mark 8: nothing
  EXPECT_FLOAT_EQ(GuideScale(3), 0.6f);
  Turn("RightButton", 1);  // mark 1: records R1
  EXPECT_FLOAT_EQ(GuideScale(3), 1.0f);
  EXPECT_TRUE(TurnedTo(Room("Safe/Dial"), {0, 0, 0}));
  ASSERT_TRUE(Press("KinkoDial", "OK"));
  EXPECT_TRUE(Event(15)) << "an empty prerequisite list passes";
  EXPECT_EQ(game.CountReaching("Room/RoomController", "OpenSafeDoor"), 1);
}

TEST_F(CombinationDial, TurningPastTheLastMarkOrReversingAtAWrongOneClearsTheCode) {
  Turn("RightButton", 2);
  Turn("LeftButton", 5);
  Turn("RightButton", 3);  // R3, L6 and R1 recorded
  ASSERT_FLOAT_EQ(GuideScale(3), 1.0f);
  Turn("RightButton", 1);  // past R1: everything goes
  for (int place = 1; place <= 3; ++place) EXPECT_FLOAT_EQ(GuideScale(place), 0.6f);
  ASSERT_TRUE(Press("KinkoDial", "OK"));
  EXPECT_FALSE(Event(15));
  EXPECT_EQ(LockSounds(), 1);

  // One direction only records nothing; a reversal at mark 4 instead of 3 clears.
  Turn("RightButton", 10);
  EXPECT_FLOAT_EQ(GuideScale(1), 0.6f);
  Turn("LeftButton", 1);
  EXPECT_FLOAT_EQ(GuideScale(1), 0.6f);
}

TEST_F(Dials, TheCrankOpensOnItsLastFiveTurns) {
  engine::GameObject& handle = Room("Crank/Handle");
  ASSERT_TRUE(Press("CrankHandle", "RightButton"));  // an extra turn first
  EXPECT_TRUE(
      game.Object(UnitPath("CrankHandle")).GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(TapSounds(), 0) << "the crank has its own sound";
  EXPECT_FALSE(State().onMoveLock);
  game.Frames(18);
  EXPECT_TRUE(TurnedTo(handle, {180, 0, 0})) << "half a revolution in half the time";
  ASSERT_TRUE(Press("CrankHandle", "LeftButton"));  // ignored: still turning
  auto* crank = game.Object(UnitPath("CrankHandle")).GetComponent<UnitShikakeCrankHandle>();
  game.Frames(17);
  EXPECT_TRUE(crank->m_OnTurn);
  game.Frames(1);  // 0.6 s
  EXPECT_FALSE(crank->m_OnTurn);
  EXPECT_EQ(crank->m_InputAngoTBL()[4], UnitShikakeCrankHandle::CONST_RIGHT);
  for (const char* turn :
       {"LeftButton", "RightButton", "RightButton", "LeftButton", "RightButton"}) {
    ASSERT_TRUE(Press("CrankHandle", turn));
    game.Frames(36);
  }
  ASSERT_TRUE(Press("CrankHandle", "OK"));
  EXPECT_TRUE(Event(16));
}

TEST_F(Dials, ALeverCyclesThroughFourStatesAndTwoPressesAreNotNeutral) {
  engine::GameObject& lever = Room("Levers/S5_1");
  ASSERT_TRUE(Press("Switch5", "Button1"));
  ASSERT_TRUE(Press("Switch5", "Button2"));  // busy: ignored
  EXPECT_EQ(State().shikakeSwitch5Pass[1], 0);
  game.Frames(6);  // 0.1 s
  EXPECT_TRUE(TurnedTo(lever, {-35, 0, 0}));
  PressAll("Switch5", {1}, 6);
  EXPECT_TRUE(TurnedTo(lever, {0, 0, 0}));
  EXPECT_EQ(State().shikakeSwitch5Pass[0], 2);
  ASSERT_TRUE(Press("Switch5", "OK"));  // 2, 0, 0, 0, 0 is not the answer
  EXPECT_EQ(LockSounds(), 1);
  PressAll("Switch5", {2, 4, 4, 4}, 6);
  EXPECT_TRUE(TurnedTo(Room("Levers/S5_4"), {35, 0, 0}));
  ASSERT_TRUE(Press("Switch5", "OK"));  // 2, 1, 0, 3, 0
  EXPECT_TRUE(Event(17));
}

}  // namespace
}  // namespace game::test
