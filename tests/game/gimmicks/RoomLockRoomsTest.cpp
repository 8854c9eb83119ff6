// The room's own locks on their fixture room: the safe's keypad, the cat dial and the window of
// light segments, with the units that share their state arrays.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "tests/game/gimmicks/PlayedUnit.h"

namespace game {
namespace {

// One step at 60 frames a second, added to a wait so that a timed flash or turn is surely over
// when it is checked.
constexpr float kFrame = 1.0f / 60.0f;
const engine::Color kKeyRest = engine::Color::FromRGBA8(185, 185, 185, 255);
const engine::Color kKeyLit = engine::Color::FromRGBA8(255, 255, 255, 255);
// The guide images alternate, red at even indexes from 0 and blue at odd ones, each with a bright
// and a dark shade.
const engine::Color kRedOn = engine::Color::FromRGBA8(255, 0, 0, 255);
const engine::Color kRedOff = engine::Color::FromRGBA8(80, 0, 0, 255);
const engine::Color kBlueOn = engine::Color::FromRGBA8(0, 0, 255, 255);
const engine::Color kBlueOff = engine::Color::FromRGBA8(0, 0, 80, 255);
const engine::Color kSegmentOff = engine::Color::FromRGBA8(60, 60, 60, 255);
const engine::Color kSegmentOn = engine::Color::FromRGBA8(255, 240, 120, 255);

// Each test starts on screen 100 of a new game, sets the shared state it needs, goes to a lock's
// screen and sends button handlers to the unit there, then checks event flags, room objects and
// sounds. Screen 630 is the safe's keypad, 631 the cat dial, 632 the window and 634 the six step
// dials. The dials and the window keep their positions in the game state, so a test can set them
// directly or change them from another unit; the safe's digits have to be typed.
class RoomLockRooms : public test::PlayedUnit {
 protected:
  RoomLockRooms() : PlayedUnit("roomlocks") {}

  // The safe has two sets of keys, this one on its door and a separate one that lights up when
  // pressed. Exactly one of them should show at a time.
  bool RoomKeysShown() {
    return Room("kinko_hiraki/kinko_dial/kinko_dial_buttonGRP").activeInHierarchy();
  }
  bool KeySetShown() { return Room("kinko_dial_button").activeInHierarchy(); }
  engine::GameObject& Key(int d) {
    return Room("kinko_dial_button/kinko_dial_button" + std::to_string(d));
  }
  // Sends the digits with no time between them, which works because the keypad takes presses
  // during a flash.
  void Type(const std::vector<int>& digits) {
    for (const int d : digits) Press("OnButton" + std::to_string(d));
  }
  // Guide image i (from 0): its colour and scale.
  std::pair<engine::Color, float> Guide(int i) {
    // The path follows the current screen number, so this works only while the safe's own screen
    // is up. The images are named from 1, hence i + 1.
    engine::GameObject& image =
        game.Object(Layer() + "/Unit/GuideObj/checkImage" + std::to_string(i + 1));
    return {image.GetComponent<engine::Image>()->m_Color, image.localScale.x};
  }
  // Columns and segments both count from 1, while the level array in the state counts from 0.
  engine::Color Segment(int column, int segment) {
    return ColourOf(Room("mado_buttonGRP/mado_button" + std::to_string(column) + "_" +
                         std::to_string(segment)));
  }
};

TEST_F(RoomLockRooms, SafeShowsItsOperableKeysOnlyWhileItsUnitIsThere) {
  EXPECT_TRUE(RoomKeysShown());
  EXPECT_FALSE(KeySetShown());
  // Painted before the visit, so the check below fails unless arriving resets every key.
  PaintPart(&Key(4), kKeyLit);  // left lit by an earlier visit
  GoTo(630);
  EXPECT_FALSE(RoomKeysShown());
  EXPECT_TRUE(KeySetShown());
  for (int d = 0; d < 10; ++d) EXPECT_EQ(ColourOf(Key(d)), kKeyRest) << "key " << d;
  GoTo(100);  // left unsolved
  EXPECT_TRUE(RoomKeysShown());
  EXPECT_FALSE(KeySetShown());

  // Event 59 is the safe's prerequisite; without it even the right code is refused.
  State().eventInfo[59] = true;
  GoTo(630);
  Type({3, 1, 4, 1, 5});
  Ok();
  EXPECT_TRUE(EventSet(60));
  // Checked with no time passed and no change of screen, so opening itself must swap the keys
  // back.
  EXPECT_TRUE(RoomKeysShown()) << "swapped back as soon as it opens";
  EXPECT_FALSE(KeySetShown());
}

TEST_F(RoomLockRooms, SafeKeyFlashesForATenthOfASecondAndTakesPressesMeanwhile) {
  GoTo(630);
  game.ClearMessages();
  Press("OnButton7");
  EXPECT_EQ(ColourOf(Key(7)), kKeyLit);
  game.Advance(0.05f);
  Press("OnButton7");   // during the flash: still taken
  Press("OnButton10");  // the keypad has no key 10
  // This is 0.117 s after the first press but only 0.067 s after the second, so a second press on
  // a lit key doesn't prolong the flash.
  game.Advance(0.05f + kFrame);
  EXPECT_EQ(ColourOf(Key(7)), kKeyRest);
  // Two sounds for the two 7s; key 10 makes none and fills no third place below.
  EXPECT_EQ(Sent("PlayButtonTapSound"), 2);
  EXPECT_EQ(Guide(1).first, kBlueOn);
  EXPECT_EQ(Guide(2).first, kRedOff);
}

TEST_F(RoomLockRooms, SafeGuideAlternatesRedAndBlueAndTheSixthPressStartsAgain) {
  GoTo(630);
  // With 3 filled, images 0 to 2 are bright red, blue, red at scale 1.4, and images 3 and 4 are
  // dark blue and dark red at scale 1.
  const auto expectGuide = [&](int filled) {
    for (int i = 0; i < 5; ++i) {
      const bool red = i % 2 == 0;
      const bool on = i < filled;
      const auto [colour, scale] = Guide(i);
      EXPECT_EQ(colour, red ? (on ? kRedOn : kRedOff) : (on ? kBlueOn : kBlueOff))
          << filled << " filled, image " << i;
      EXPECT_FLOAT_EQ(scale, on ? 1.4f : 1.0f) << filled << " filled, image " << i;
    }
  };
  expectGuide(0);
  Type({9, 9, 9});
  expectGuide(3);
  Type({9, 9});
  expectGuide(5);
  Type({3});  // a sixth press: the code starts again at place 0
  expectGuide(1);
  State().eventInfo[59] = true;
  // With the 3 already held this makes 3, 1, 4, 1, 5.
  Type({1, 4, 1, 5});
  Ok();
  EXPECT_TRUE(EventSet(60)) << "the digit that started again counts as the first";
}

TEST_F(RoomLockRooms, SafeClearsItsDigitsOnAWrongCodeAndOnAnUnmetPrerequisite) {
  GoTo(630);
  struct Case {
    std::vector<int> digits;
    bool prerequisite;
    bool opens;
  };
  // In order: a wrong last digit, a code one digit short, the right code without event 59, and the
  // right code with it. All four run in one visit, so each must start from an emptied keypad.
  for (const Case& c : {Case{{3, 1, 4, 1, 6}, true, false}, Case{{3, 1, 4, 1}, true, false},
                        Case{{3, 1, 4, 1, 5}, false, false}, Case{{3, 1, 4, 1, 5}, true, true}}) {
    State().eventInfo[59] = c.prerequisite;
    Type(c.digits);
    // Drops the messages of the earlier cases, so exactly one lock sound belongs to this OK.
    game.ClearMessages();
    Ok();
    EXPECT_EQ(EventSet(60), c.opens);
    // The checks below describe a refusal, so the case that opens skips them.
    if (c.opens) break;
    EXPECT_EQ(Sent("PlayLockKeySound"), 1);
    EXPECT_EQ(Guide(0).first, kRedOff) << "cleared";
    EXPECT_FLOAT_EQ(Guide(0).second, 1.0f);
  }
}

// A dial has eight positions, and a drawn value v accepts v or v + 4, half a turn further. For the
// values 2, 1, 3, 3, 2, 1 the first row passes because 6 = 2 + 4, 5 = 1 + 4 and 7 = 3 + 4, with
// the other three equal. Positions 0 and 4 would need a value of 0, which isn't among these.
TEST_F(RoomLockRooms, CatDialTakesBothPositionsOfEachDrawnValue) {
  struct Case {
    std::array<int, 6> positions;
    bool opens;
  };
  const std::vector<Case> cases = {
      {{6, 5, 3, 7, 2, 1}, true},   // the worked example, mixing both positions
      {{2, 1, 3, 3, 2, 1}, true},   // the values themselves
      {{6, 5, 7, 7, 6, 5}, true},   // every value's opposite
      {{6, 5, 3, 7, 2, 0}, false},  // 0 is never right
      {{6, 5, 3, 7, 2, 4}, false},  // nor 4
      {{6, 5, 3, 7, 2, 2}, false},  // one dial a step off
  };
  for (const Case& c : cases) {
    // An earlier case may have opened the lock, and its flag would hide a failure in this one.
    State().eventInfo[61] = false;
    State().shikakeNekoDial = {2, 1, 3, 3, 2, 1};
    State().shikakeDial6Pass = c.positions;
    GoTo(631);
    game.ClearMessages();
    Ok();
    EXPECT_EQ(EventSet(61), c.opens) << c.positions[0] << c.positions[1] << c.positions[2]
                                     << c.positions[3] << c.positions[4] << c.positions[5];
    EXPECT_EQ(Sent("PlayLockKeySound"), c.opens ? 0 : 1);
    EXPECT_EQ(State().shikakeDial6Pass, c.positions) << "the dials stay";
  }
}

TEST_F(RoomLockRooms, CatDialTurnsTheOtherWayOnTheSixDialsPositions) {
  State().shikakeNekoDial = {1, 2, 3, 1, 2, 3};
  GoTo(634);  // the six step dials, on the same positions
  // Turns the dials to 1, 2, 3, 1, 2, 3, the same as the values above. Each wait of 0.15 s
  // outlasts the 0.125 s turn, so no press falls into a running one.
  for (int dial = 1; dial <= 6; ++dial)
    for (int n = 0; n < (dial - 1) % 3 + 1; ++n)
      PressAndWait("OnButton" + std::to_string(dial), 0.15f);
  GoTo(631);
  PressAndWait("OnButton1", 0.125f + kFrame);  // the cat dial's own angles: 45 degrees on
  // Position 2 stands at +90 here, two steps of 45 degrees.
  EXPECT_NEAR(Room("neko/d1").localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(State().shikakeDial6Pass[0], 2);
  // Dial 1 now stands at 2, so its value is moved to match. The change comes after arrival, so OK
  // must compare with the values as they are at that moment.
  State().shikakeNekoDial[0] = 2;
  Ok();
  EXPECT_TRUE(EventSet(61)) << "positions turned on either unit count for the other";
}

TEST_F(RoomLockRooms, WindowColumnLightsOneSegmentPerLevelAndGoesDarkAfterTheFourth) {
  GoTo(632);
  for (int press = 1; press <= 5; ++press) {
    Press("OnButton2");
    // Levels run 1, 2, 3, 4 and then 0 on the fifth press. No time passes between presses, so both
    // the level and the lights must change at once.
    const int level = press % 5;
    EXPECT_EQ(State().shikakeTakasa4Pass[1], level);
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(Segment(2, s), s <= level ? kSegmentOn : kSegmentOff)
          << "level " << level << " segment " << s;
  }
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Segment(1, s), kSegmentOff) << "other columns stay";
}

TEST_F(RoomLockRooms, WindowShowsLevelsChangedWhileItWasAway) {
  // The levels are shared with the height units: what they set elsewhere shows on arrival.
  State().shikakeTakasa4Pass = {0, 3, 1, 4};
  GoTo(632);
  // Column 2 at level 3 lights segments 1 to 3, column 1 lights none and column 4 lights all four.
  const int levels[] = {0, 3, 1, 4};
  for (int c = 1; c <= 4; ++c)
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(Segment(c, s), s <= levels[c - 1] ? kSegmentOn : kSegmentOff)
          << "column " << c << " segment " << s;
}

TEST_F(RoomLockRooms, WindowOpensOnItsLevelsOnly) {
  GoTo(632);
  game.ClearMessages();
  // Buttons outside 1 to 4 must be ignored without a sound, and not reach past the four levels.
  Press("OnButton5");  // no fifth column
  Press("OnButton0");
  EXPECT_EQ(Sent("PlayButtonTapSound"), 0);
  // The answer is 4, 0, 2, 1, so only the last column is wrong. A refusal keeps the levels, which
  // lets the presses below correct just that column.
  State().shikakeTakasa4Pass = {4, 0, 2, 2};
  Ok();
  EXPECT_EQ(Sent("PlayLockKeySound"), 1);
  EXPECT_FALSE(EventSet(62));
  EXPECT_EQ(State().shikakeTakasa4Pass, (std::array<int, 4>{4, 0, 2, 2})) << "the levels stay";
  for (int n = 0; n < 4; ++n) Press("OnButton4");  // 2 on to 4, round through 0, to 1
  Ok();
  EXPECT_TRUE(EventSet(62));
}

}  // namespace
}  // namespace game
