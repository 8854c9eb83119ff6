// The selector units on their fixture room: colour buttons, sliders, the abacus and the height
// units, pressed through their handlers on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "apps/headless/HeadlessPlayer.h"
#include "game/gimmicks/SelectorUnits.h"
#include "tests/game/gimmicks/PlayedUnit.h"

namespace game {
namespace {

// Plays the selector units on screens 610 to 617 through their handlers, advances the simulated
// clock, and reads the outcome from the room objects, the position arrays in the game state and
// the messages sent. Presses change those arrays and OK compares them with the unit's answer, so
// several tests write an array directly to reach a position. Screens 614 and 616 use the same four
// levels, and 615 and 617 the same five. Tables of cases hold accessor functions to run one test
// body over different arrays. A closing test runs the content check over the fixtures themselves.
const engine::Color kRed = engine::Color::FromRGBA8(255, 0, 0, 255);
const engine::Color kGreen = engine::Color::FromRGBA8(0, 255, 0, 255);
const engine::Color kBlue = engine::Color::FromRGBA8(0, 0, 255, 255);
const engine::Color kYellow = engine::Color::FromRGBA8(255, 255, 0, 255);

// A span hides the array's length, so units with three, five or six parts fit one accessor type.
// It refers to the live state, and writing through it changes the unit's input.
std::span<int> Toggle5Array(GameState& s) {
  return s.shikakeToggle5Pass;
}
std::span<int> Soroban5x3Array(GameState& s) {
  return s.shikakeSoroban5x3Pass;
}

// A push takes 0.1 s; one frame more and its completion has run.
constexpr float kPush = 0.1f + 1.0f / 60.0f;

class SelectorRooms : public test::PlayedUnit {
 protected:
  SelectorRooms() : PlayedUnit("selectors") {}

  // Tag and path must both exist, since the results are dereferenced at once.
  engine::GameObject& Tagged(const std::string& tag, const std::string& path) {
    return *game.world().FindWithTag(tag)->FindChild(path);
  }
  std::string Handler(int k) { return "OnButton" + std::to_string(k); }
};

TEST_F(SelectorRooms, ColourButtonsStepThroughThePaletteAndWrapAfterItsLastColour) {
  struct Case {
    int screen;
    std::string part;
    PositionArray positions;
    std::vector<engine::Color> palette;
  };
  const std::vector<Case> cases = {
      {610, "iro3/b2", &IroAwase3Array, {kRed, kGreen, kBlue}},
      {611, "iro6/b2", &IroAwase6Array, {kRed, kGreen, kBlue, kYellow}},  // six buttons, 4 colours
  };
  for (const Case& c : cases) {
    GoTo(c.screen);
    const std::span<int> values = c.positions(State());
    EXPECT_EQ(ColourOf(Room(c.part)), kRed) << "drawn in the palette's first colour when built";
    // One press more than the palette has colours shows the wrap and the step after it: three
    // colours give 1, 2, 0, 1.
    for (std::size_t press = 1; press <= c.palette.size() + 1; ++press) {
      PressAndWait("OnButton2", kPush);
      const std::size_t expected = press % c.palette.size();
      EXPECT_EQ(values[1], static_cast<int>(expected)) << c.screen << " press " << press;
      EXPECT_EQ(ColourOf(Room(c.part)), c.palette[expected]) << c.screen << " press " << press;
    }
    EXPECT_EQ(values[0], 0) << "a press moves only its own button";
  }
}

TEST_F(SelectorRooms, ColourButtonsAreDrawnFromTheirPositionsWhenTheUnitIsBuilt) {
  const std::vector<engine::Color> palette = {kRed, kGreen, kBlue, kYellow};
  const std::array<int, 6> values = {3, 2, 1, 0, 3, 2};
  // The state has to be filled before GoTo, because the test is about what the unit paints while
  // it is built. Button 1 holds 3 and comes out yellow, button 4 holds 0 and comes out red.
  State().shikakeIroAwase6Pass = values;
  GoTo(611);
  for (std::size_t k = 0; k < values.size(); ++k)
    EXPECT_EQ(ColourOf(Room("iro6/b" + std::to_string(k + 1))),
              palette[static_cast<std::size_t>(values[k])])
        << "button " << k + 1;
}

TEST_F(SelectorRooms, PushedColourButtonTakesNoPressUntilItIsBackOut) {
  GoTo(610);
  engine::GameObject& button = Room("iro3/b1");
  const glm::vec3 rest = button.localPosition;
  game.ClearMessages();
  Press("OnButton1");
  game.Frames(1);
  EXPECT_NE(button.localPosition, rest) << "pushed in at once";
  // One frame and 0.05 s make about 0.067 s, so the second press falls inside the 0.1 s push. The
  // next 0.05 s carries the clock past its end.
  game.Advance(0.05f);
  Press("OnButton2");  // while the first button is still in
  game.Advance(0.05f);
  EXPECT_EQ(State().shikakeIroAwase3Pass[0], 1);
  EXPECT_EQ(State().shikakeIroAwase3Pass[1], 0) << "the press during the push is dropped";
  // A dropped press is silent as well: one tap sound for two presses.
  EXPECT_EQ(Sent("PlayButtonTapSound"), 1);
  EXPECT_EQ(button.localPosition, rest) << "back out after 0.1 s";
  PressAndWait("OnButton2", kPush);
  EXPECT_EQ(State().shikakeIroAwase3Pass[1], 1);
}

TEST_F(SelectorRooms, SlidersCycleMiddleLeftMiddleRightInATenthOfASecond) {
  GoTo(612);
  engine::GameObject& slider = Room("toggle/s1");
  const float stops[] = {0.25f, 0.3f, 0.35f, 0.3f};  // centre 0.3, 0.05 to each side
  // Three frames on each side of the dropped press add up to the 0.1 s of a move. The stored
  // position runs 1, 2, 3, 0, so the middle stop stands for both 2 and 0.
  for (int press = 1; press <= 4; ++press) {
    Press("OnButton1");
    game.Frames(3);
    Press("OnButton2");  // mid-move: dropped
    game.Frames(3);
    EXPECT_NEAR(slider.localPosition.x, stops[press - 1], 1e-5f) << "press " << press;
    EXPECT_EQ(State().shikakeToggle5Pass[0], press % 4) << "press " << press;
    // As with kPush, one frame more lets the completion run, so that the next press is taken.
    game.Frames(1);
  }
  EXPECT_EQ(State().shikakeToggle5Pass[1], 0) << "no press during a move was taken";
  EXPECT_FLOAT_EQ(slider.localPosition.y, 0.1f) << "only x moves";
}

TEST_F(SelectorRooms, AbacusRodRaisesOneBeadPerPressAndDropsAllAfterTheFifth) {
  GoTo(613);
  const float rest[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
  // A raised bead sits 0.5 above its rest, so the beads keep their spacing. At value 3 the first
  // three are at 0.5, 0.6 and 0.7 while the others stay at 0.3 and 0.4.
  const float raised[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
  const auto bead = [&](int k) -> engine::GameObject& {
    return Tagged("Soroban", "rods/r2/b" + std::to_string(k + 1));
  };
  for (int press = 1; press <= 6; ++press) {
    PressAndWait("OnButton2", 0.2f);
    // A rod has six values, 0 to 5. The fifth press raises the last bead, and the sixth brings the
    // value back to 0 with every bead at rest.
    const int value = press % 6;
    EXPECT_EQ(State().shikakeSoroban5x3Pass[1], value);
    for (int k = 0; k < 5; ++k)
      EXPECT_NEAR(bead(k).localPosition.y, k < value ? raised[k] : rest[k], 1e-5f)
          << "press " << press << " bead " << k + 1;
  }
  // No busy flag: two presses within a frame both count.
  Press("OnButton1");
  Press("OnButton1");
  EXPECT_EQ(State().shikakeSoroban5x3Pass[0], 2);
  // The third rod's fifth bead has no path: its rod counts to 5, and nothing else moves.
  for (int press = 1; press <= 5; ++press) PressAndWait("OnButton3", 0.2f);
  EXPECT_EQ(State().shikakeSoroban5x3Pass[2], 5);
  // The bead without a path must not cause the rods' parent to be moved in its place.
  EXPECT_EQ(Tagged("Soroban", "rods").localPosition, glm::vec3(0.0f));
}

TEST_F(SelectorRooms, HeightButtonCountsUpOnceBackOutAndWrapsPastItsTop) {
  struct Case {
    int screen;
    PositionArray levels;
    int top;
  };
  for (const Case& c : {Case{614, &Takasa4Array, 4}, Case{615, &Takasa5Array, 5}}) {
    GoTo(c.screen);
    const std::string marks = Layer() + "/Unit/GrpMemori/C3/M";
    Press("OnButton3");
    game.Advance(0.05f);
    EXPECT_EQ(c.levels(State())[2], 0) << c.screen << ": not before the button is back";
    Press("OnButton3");  // dropped: the first push is still running
    // Together with the 0.05 s above this is 0.11 s, just past the push. The level is counted only
    // then, and once, although two presses were made.
    game.Advance(0.06f);
    EXPECT_EQ(c.levels(State())[2], 1) << c.screen;
    // Starts at level 1. With a top of 4 the four presses give 2, 3, 4 and 0.
    for (int level = 2; level <= c.top + 1; ++level) PressAndWait("OnButton3", kPush);
    EXPECT_EQ(c.levels(State())[2], 0) << c.screen << ": past " << c.top << " back to 0";
    for (int m = 1; m <= c.top; ++m) EXPECT_FALSE(game.Shown(marks + std::to_string(m)));
    PressAndWait("OnButton3", kPush);
    EXPECT_TRUE(game.Shown(marks + "1"));
    EXPECT_FALSE(game.Shown(marks + "2"));
  }
}

TEST_F(SelectorRooms, HeightMarksAreDrawnWhenBuiltAndTheLockIconShowsBeforeTheCameraArrives) {
  // Set before the screen is built, with an empty and a full column among the four. Column 1 at
  // level 2 must show marks 1 and 2, column 2 none, and column 3 all four.
  State().shikakeTakasa4Pass = {2, 0, 4, 1};
  game.ClearMessages();
  GoTo(614);
  for (int c = 1; c <= 4; ++c)
    for (int m = 1; m <= 4; ++m)
      EXPECT_EQ(
          game.Shown(Layer() + "/Unit/GrpMemori/C" + std::to_string(c) + "/M" + std::to_string(m)),
          m <= State().shikakeTakasa4Pass[static_cast<std::size_t>(c - 1)])
          << "column " << c << " mark " << m;
  const auto& seen = game.messages();
  const auto shown = std::find_if(seen.begin(), seen.end(), [](const test::SeenMessage& m) {
    return m.message == "DispLockImage" && m.arg == "true";
  });
  const auto arrived = std::find_if(
      seen.begin(), seen.end(), [](const test::SeenMessage& m) { return m.message == "MoveEnd"; });
  ASSERT_NE(shown, seen.end());
  // Messages are kept in the order they were seen, so the lower index is the earlier one.
  EXPECT_LT(shown - seen.begin(), arrived - seen.begin());
}

TEST_F(SelectorRooms, LevelColumnShowsOnlyTheObjectOfItsLevel) {
  GoTo(616);
  for (int press = 1; press <= 5; ++press) {
    Press("OnButton2");
    // Unlike the height marks, which add up, one object at most is active: level 3 shows l3 alone,
    // and level 0, after the fifth press, shows none.
    const int level = press % 5;
    for (int l = 1; l <= 4; ++l)
      EXPECT_EQ(Tagged("Shelf", "cols/c2/l" + std::to_string(l)).activeSelf(), l == level)
          << "level " << level << " object " << l;
  }
}

TEST_F(SelectorRooms, LiftMovesAlongItsAxisToThePositionOfItsLevel) {
  GoTo(617);
  engine::GameObject& lift = Tagged("Lift", "o3");
  for (int press = 1; press <= 5; ++press) {
    Press("OnButton3");
    game.Advance(0.1f);
    Press("OnButton3");  // no busy flag: taken over from where it is
    game.Advance(0.2f);
    // Both presses of a round count although the second interrupts a move, so the level runs 2, 4,
    // 1, 3, 0. The 0.2 s after the second press is enough to reach the new height, 0.1 per level.
    const int level = (2 * press) % 5;
    EXPECT_EQ(State().shikakeTakasa5Pass[2], level);
    EXPECT_NEAR(lift.localPosition.y, 0.1f * static_cast<float>(level), 1e-5f);
    EXPECT_FLOAT_EQ(lift.localPosition.x, 0.6f);
    EXPECT_FLOAT_EQ(lift.localPosition.z, 0.5f);
  }
}

TEST_F(SelectorRooms, LiftOpensWithItsMessageAndMovesAfterItsOwnDelay) {
  GoTo(617);
  State().shikakeTakasa5Pass = {4, 0, 1, 2, 3};
  game.ClearMessages();
  Ok();
  EXPECT_TRUE(EventSet(47));
  EXPECT_EQ(game.CountReaching("Room/RoomController", "OpenLift"), 1);
  EXPECT_EQ(Sent("UnDispMoveButton"), 1);
  // 29 frames are about 0.483 s, and the thirtieth reaches 0.5 s. Counting frames pins the delay
  // from both sides.
  game.Frames(29);
  EXPECT_EQ(Sent("OnScreenButton"), 0) << "not before 0.5 s";
  game.Frames(1);
  EXPECT_EQ(Sent("OnScreenButton"), 1) << "at 0.5 s, not the usual 1 s";
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(State().nowScreenNo, 100);
}

TEST_F(SelectorRooms, LiftAndHeightButtonsShareTheirLevels) {
  GoTo(617);
  Press("OnButton1");
  Press("OnButton1");
  GoTo(615);
  EXPECT_TRUE(game.Shown(Layer() + "/Unit/GrpMemori/C1/M2"));
  EXPECT_FALSE(game.Shown(Layer() + "/Unit/GrpMemori/C1/M3"));
  // This is the lift's own answer. The lift wraps after 4, while the height buttons go up to 5 and
  // want a 5 in the first column.
  State().shikakeTakasa5Pass = {4, 0, 1, 2, 3};
  Ok();
  EXPECT_FALSE(EventSet(45)) << "checked against its own answer, on the shared levels";
  State().shikakeTakasa5Pass = {5, 0, 1, 2, 3};
  Ok();
  EXPECT_TRUE(EventSet(45));
}

// One row of the check table: the screen to open, the event its unit sets, the accessor to its
// positions, the answer and a near miss.
struct CheckCase {
  int screen;
  int event;
  PositionArray positions;
  std::vector<int> right;
  std::vector<int> wrong;  // one place off, or a look-alike stop
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out) {
  *out << "screen " << c.screen;
}

class SelectorRoomCheck : public SelectorRooms, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SelectorRoomCheck, OpensOnTheAnswerOnlyAndKeepsAWrongInput) {
  const CheckCase& c = GetParam();
  State().eventInfo[39] = true;  // the prerequisite of the three colour buttons
  GoTo(c.screen);
  const std::span<int> positions = c.positions(State());
  // Written straight into the state, so the test covers the check behind OK and not the presses.
  std::copy(c.wrong.begin(), c.wrong.end(), positions.begin());
  game.ClearMessages();
  Ok();
  EXPECT_EQ(Sent("PlayLockKeySound"), 1);
  EXPECT_FALSE(EventSet(c.event));
  EXPECT_TRUE(std::equal(c.wrong.begin(), c.wrong.end(), positions.begin())) << "kept";
  EXPECT_TRUE(ButtonsShown());

  // The same visit goes on after the failure: a rejected input must leave the unit usable.
  std::copy(c.right.begin(), c.right.end(), positions.begin());
  game.ClearMessages();
  Ok();
  EXPECT_EQ(Sent("PlayLockKeySound"), 0);
  EXPECT_EQ(Sent("UnlockLockImage"), 1);
  EXPECT_TRUE(EventSet(c.event));
  EXPECT_FALSE(ButtonsShown());
}

// The wrong rows are chosen to be mistaken for right ones. On 612 the first slider is at 0 instead
// of 2, which looks the same because both are the middle stop. On 615 the first column is at 0
// instead of 5, the two ends of its count.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, SelectorRoomCheck,
    ::testing::Values(CheckCase{610, 40, &IroAwase3Array, {2, 0, 1}, {2, 0, 2}},
                      CheckCase{611, 41, &IroAwase6Array, {1, 2, 3, 0, 1, 2}, {1, 2, 3, 0, 1, 1}},
                      CheckCase{612, 42, &Toggle5Array, {2, 1, 0, 3, 2}, {0, 1, 0, 3, 2}},
                      CheckCase{613, 43, &Soroban5x3Array, {3, 0, 5}, {3, 0, 4}},
                      CheckCase{614, 44, &Takasa4Array, {1, 2, 3, 4}, {1, 2, 3, 0}},
                      CheckCase{615, 45, &Takasa5Array, {5, 0, 1, 2, 3}, {0, 0, 1, 2, 3}},
                      CheckCase{616, 46, &Takasa4Array, {1, 2, 3, 4}, {4, 3, 2, 1}},
                      CheckCase{617, 47, &Takasa5Array, {4, 0, 1, 2, 3}, {4, 0, 1, 2, 4}}));

TEST_F(SelectorRooms, AnUnmetPrerequisiteKeepsTheColourButtonsShut) {
  GoTo(610);
  // The right answer, as in the table's row for 610, but event 39 has not been set. OK must then
  // behave as for a wrong input and keep the positions.
  State().shikakeIroAwase3Pass = {2, 0, 1};
  game.ClearMessages();
  Ok();
  EXPECT_EQ(Sent("PlayLockKeySound"), 1);
  EXPECT_FALSE(EventSet(40));
  EXPECT_EQ(State().shikakeIroAwase3Pass, (std::array<int, 3>{2, 0, 1}));
}

TEST_F(SelectorRooms, HandlersPastTheUnitsPartsChangeNothing) {
  struct Case {
    int screen;
    int parts;
  };
  for (const Case& c : {Case{610, 3}, Case{611, 6}, Case{612, 5}, Case{613, 3}, Case{614, 4},
                        Case{615, 5}, Case{616, 4}, Case{617, 5}}) {
    GoTo(c.screen);
    // A copy, not a reference, as the comparisons below would otherwise set the state against
    // itself.
    const GameState before = State();
    game.ClearMessages();
    // Handlers count from 1, so 0 and parts + 1 lie just outside the unit on either side.
    Press("OnButton0");
    Press(Handler(c.parts + 1));
    // Long enough for a push or a bead's move to end, so a change that comes late, such as a
    // height counted after its push, would show too.
    game.Advance(0.3f);
    EXPECT_EQ(Sent("PlayButtonTapSound"), 0) << c.screen;
    EXPECT_EQ(State().shikakeIroAwase3Pass, before.shikakeIroAwase3Pass) << c.screen;
    EXPECT_EQ(State().shikakeIroAwase6Pass, before.shikakeIroAwase6Pass) << c.screen;
    EXPECT_EQ(State().shikakeToggle5Pass, before.shikakeToggle5Pass) << c.screen;
    EXPECT_EQ(State().shikakeSoroban5x3Pass, before.shikakeSoroban5x3Pass) << c.screen;
    EXPECT_EQ(State().shikakeTakasa4Pass, before.shikakeTakasa4Pass) << c.screen;
    EXPECT_EQ(State().shikakeTakasa5Pass, before.shikakeTakasa5Pass) << c.screen;
  }
}

// A misspelt field would otherwise leave a unit on its defaults and a test passing by chance.
TEST(GimmickFixtures, AreCleanContent) {
  for (const char* fixture : {"selectors", "arrangement", "roomlocks"}) {
    const std::string dir = std::string(ESCAPE_TEST_FIXTURES) + "/gimmicks/" + fixture;
    // The array points into dir, which must outlive the call, and its four entries match the count
    // passed to RunHeadless.
    const char* argv[] = {"escape-headless", "--check-content", "--content", dir.c_str()};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(headless::RunHeadless(4, argv, in, out, err, ESCAPE_CONTENT_DIR), 0)
        << fixture << "\n"
        << out.str() << err.str();
  }
}

}  // namespace
}  // namespace game
