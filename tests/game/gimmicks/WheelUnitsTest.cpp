// Digit, letter, numeral and shape wheels on the overlay.
#include "tests/game/gimmicks/UnitFixture.h"

#include <vector>

#include "game/gimmicks/WheelUnits.h"

namespace game::test {
namespace {

// Units on screen 204 are driven through their own buttons and read back from the wheel component,
// so each press count below is measured from the symbols a unit opens with.
class Wheels : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    GoTo(204);
  }
  // Expects the wheel to be the first component on the unit's object. If that component is of
  // another type the cast gives null, and the returned text makes the comparison fail readably
  // instead of crashing.
  std::string Shown(const char* unit, int place) {
    auto* wheel = dynamic_cast<WheelUnit*>(game.Object(UnitPath(unit)).components().front().get());
    return wheel ? wheel->Shown(place) : "no wheel";
  }
  // A failed press ends this helper but not the test that called it, because ASSERT_TRUE returns
  // from the enclosing function alone.
  void Step(const char* button, const char* unit, int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(Press(unit, button)) << unit << " " << button;
  }
};

TEST_F(Wheels, EveryClassOpensOnItsAnswer) {
  struct Case {
    const char* unit;
    std::vector<std::pair<const char*, int>> presses;  // button, how many times
    int event;
  };
  // UpButton steps a letter back and DownButton steps it forward, starting at A. In Moji5, 23
  // steps back from A give D (26 - 23 = 3 letters after A) and two steps back give Y.
  const std::vector<Case> cases = {
      {"Suji3", {{"Button1", 3}, {"Button3", 7}}, 40},
      {"Suji4", {{"Button3", 4}, {"Button4", 2}}, 41},  // "0042": leading zeros are places too
      {"Suji5",
       {{"Button1", 1}, {"Button2", 2}, {"Button3", 3}, {"Button4", 4}, {"Button5", 5}},
       42},
      {"Suji6", {{"Button6", 9}}, 43},
      {"Moji4", {{"UpButton1", 1}, {"DownButton3", 1}, {"DownButton4", 2}}, 44},  // ZABC
      {"Moji5",
       {{"DownButton1", 1}, {"DownButton2", 4}, {"UpButton4", 23}, {"UpButton5", 2}},
       45},                                                                   // BEADY
      {"RomanSuji4", {{"Button1", 11}, {"Button3", 3}, {"Button4", 1}}, 46},  // XII, I, IV, II
      {"Zukei3", {{"Button1", 1}, {"Button2", 2}, {"Button3", 3}}, 47},
      {"Zukei4", {{"Button1", 1}}, 48},  // from the start 4, 4, 3, 3 to 5, 4, 3, 3
      {"Zukei5",
       {{"Button1", 2}, {"Button2", 2}, {"Button3", 2}, {"Button4", 2}, {"Button5", 1}},
       49},
      {"Zukei2x2", {{"Button1", 4}, {"Button4", 1}}, 50},
      {"ZukeiKaiten4", {{"Button1", 1}, {"Button2", 2}, {"Button3", 3}}, 51},
      {"ZukeiSuji2x2", {{"Button1", 2}, {"Button2", 1}, {"Button4", 2}}, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    // The first OK is a wrong answer on untouched symbols. It must leave them alone, since the
    // presses that follow count from the start.
    ASSERT_TRUE(Press(c.unit, "OK"));
    EXPECT_FALSE(Event(c.event)) << "opened on its starting symbols";
    for (const auto& [button, times] : c.presses) Step(button, c.unit, times);
    ASSERT_TRUE(Press(c.unit, "OK"));
    EXPECT_TRUE(Event(c.event));
  }
  // Nothing clears the messages inside the loop, so this count covers all the units together.
  EXPECT_EQ(game.CountReaching("ItemController", "DeleteItem"), 1) << "only Suji4 deletes";
}

TEST_F(Wheels, SymbolsWrapAtTheirEndsAndShowTheState) {
  Step("Button1", "Suji3", 9);
  EXPECT_EQ(Shown("Suji3", 0), "9");
  Step("Button1", "Suji3", 1);
  EXPECT_EQ(Shown("Suji3", 0), "0");
  Step("UpButton2", "Moji4", 1);
  EXPECT_EQ(Shown("Moji4", 1), "Z");
  Step("DownButton2", "Moji4", 1);
  EXPECT_EQ(Shown("Moji4", 1), "A");
  // Twelve numerals: eleven presses lead from roman1 to roman12, and the twelfth wraps.
  Step("Button2", "RomanSuji4", 11);
  EXPECT_EQ(Shown("RomanSuji4", 1), "roman12");
  Step("Button2", "RomanSuji4", 1);
  EXPECT_EQ(Shown("RomanSuji4", 1), "roman1");
  Step("Button1", "Zukei3", 4);  // four shapes: back to the first
  EXPECT_EQ(Shown("Zukei3", 0), "circle");
  // The shape unit's starting state shows on first creation.
  EXPECT_EQ(Shown("Zukei4", 0), "moon");
  EXPECT_EQ(Shown("Zukei4", 2), "star");
  // A quarter-turn wheel at -270 steps to 0 at once.
  engine::GameObject& arrow = Child("ZukeiKaiten4", "GrpZukei/Image4");
  Step("Button4", "ZukeiKaiten4", 3);
  EXPECT_TRUE(TurnedTo(arrow, {0, 0, -270}));
  Step("Button4", "ZukeiKaiten4", 1);
  EXPECT_TRUE(TurnedTo(arrow, {0, 0, 0}));
  // OK was not pressed in this test, so turning wheels alone must not play the lock sound.
  EXPECT_EQ(LockSounds(), 0);
}

TEST_F(Wheels, AWrongAnswerKeepsTheSymbolsAndTheyComeBackOnReturn) {
  Step("Button1", "Suji3", 3);
  ASSERT_TRUE(Press("Suji3", "OK"));
  EXPECT_EQ(LockSounds(), 1);
  GoTo(100);
  GoTo(204);
  EXPECT_EQ(Shown("Suji3", 0), "3");
  // Shown reads the wheel's state, while this reads the text drawn on the overlay. Both must
  // return with the screen.
  EXPECT_EQ(
      game.Object(UnitPath("Suji3") + "/GrpTextObj/Text1").GetComponent<engine::Text>()->Shown(),
      "3");
}

}  // namespace
}  // namespace game::test
