// Code buttons, the sliding code, order buttons and on/off buttons.
#include "tests/game/gimmicks/UnitFixture.h"

#include <vector>

namespace game::test {
namespace {

// Each test plays the code buttons on screen 202 the way a player does: it presses a unit's
// buttons, lets frames pass so the push motion can end, sends OK and reads the event flag. The
// guide images show how many presses are held, full size for a filled place and 0.6 for an empty
// one. A press sent while a button is still moving is dropped, so a wait that is too short makes a
// correct code fail.
class CodeButtons : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    GoTo(202);
  }
  // Guide places count from 1, in the order the presses are recorded.
  engine::GameObject& Guide(const char* unit, int place) {
    return Child(unit, "GuideObj/checkImage" + std::to_string(place));
  }
};

TEST_F(CodeButtons, APressPushesTheButtonForATenthOfASecondThenRecordsIt) {
  engine::GameObject& button = Room("Codes/B3_2");
  const glm::vec3 rest = button.localPosition;
  ASSERT_TRUE(Press("ButtonOshi3", "Button2"));
  EXPECT_NEAR(button.localPosition.y, rest.y + 0.05f, 1e-6f) << "pushed up at once";
  // Press still returns true here although the unit drops the tap, so its result doesn't show that
  // a press was recorded; the single tap sound at the end does.
  ASSERT_TRUE(Press("ButtonOshi3", "Button1"));  // still moving: ignored
  // Five frames are 0.083 s, short of the 0.1 s push, so nothing is recorded yet; the sixth frame
  // completes it.
  game.Frames(5);
  EXPECT_FLOAT_EQ(Guide("ButtonOshi3", 1).localScale.x, 0.6f);
  game.Frames(1);
  EXPECT_EQ(button.localPosition, rest);
  EXPECT_FLOAT_EQ(Guide("ButtonOshi3", 1).localScale.x, 1.0f);
  EXPECT_EQ(ImageColor(Guide("ButtonOshi3", 1)), engine::Color::FromRGBA8(255, 255, 0, 255));
  EXPECT_EQ(ImageColor(Guide("ButtonOshi3", 2)), engine::Color::FromRGBA8(60, 60, 60, 255));
  EXPECT_EQ(TapSounds(), 1);
}

TEST_F(CodeButtons, TheSeventhPressStartsANewCode) {
  PressAll("ButtonOshi3", {3, 3, 3, 3, 3, 3}, 6);
  // The code is 1, 2, 3, 3, 2, 1. If the seventh press only cleared the buffer, five digits would
  // be held and place 6 would stay small.
  PressAll("ButtonOshi3", {1, 2, 3, 3, 2, 1}, 6);  // the first of these clears the six
  EXPECT_FLOAT_EQ(Guide("ButtonOshi3", 6).localScale.x, 1.0f);
  ASSERT_TRUE(Press("ButtonOshi3", "OK"));
  EXPECT_TRUE(Event(21));
}

TEST_F(CodeButtons, AWrongCodeClearsTheBufferAndTheGuide) {
  // The prerequisite is event 93. A right code without it is refused like a wrong one, and the
  // digits are lost as well.
  PressAll("ButtonOshi4", {4, 3, 2, 1}, 6);  // right, but the prerequisite is missing
  ASSERT_TRUE(Press("ButtonOshi4", "OK"));
  EXPECT_EQ(LockSounds(), 1);
  for (int place = 1; place <= 4; ++place)
    EXPECT_FLOAT_EQ(Guide("ButtonOshi4", place).localScale.x, 0.6f);
  SetEvent(93);
  // Event 93 is set by now, so this OK could open only if the four digits were still held. It
  // shows that the buffer was emptied and not just the guide.
  ASSERT_TRUE(Press("ButtonOshi4", "OK"));  // the buffer is empty now
  EXPECT_FALSE(Event(22));
  PressAll("ButtonOshi4", {4, 3, 2, 1}, 6);
  ASSERT_TRUE(Press("ButtonOshi4", "OK"));
  EXPECT_TRUE(Event(22));
  // One deletion over all three OKs: the two refused ones send none.
  EXPECT_EQ(game.CountReaching("ItemController", "DeleteItem"), 1);
}

TEST_F(CodeButtons, EachClassStoresItsOwnValuesPerPress) {
  // The presses are button names in the order of the code, because the direction units have no
  // numbered buttons.
  struct Case {
    const char* unit;
    std::vector<const char*> presses;
    int event;
  };
  const std::vector<Case> cases = {
      {"ButtonOshi2UI", {"Button1", "Button2", "Button2", "Button1", "Button1", "Button2"}, 20},
      {"ButtonOshi9", {"Button8", "Button0", "Button4", "Button4", "Button1", "Button7"}, 25},
      {"ButtonOshiLR",
       {"LeftButton", "RightButton", "LeftButton", "LeftButton", "RightButton", "RightButton",
        "LeftButton"},
       26},
      {"ButtonOshiLRUD",
       {"UpButton", "UpButton", "DownButton", "DownButton", "LeftButton", "RightButton",
        "LeftButton"},
       27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    game.ClearMessages();
    for (const char* press : c.presses) {
      ASSERT_TRUE(Press(c.unit, press)) << press;
      // Six frames are the full 0.1 s push; with fewer, the next press would be dropped and the
      // code would come up short.
      game.Frames(6);
    }
    ASSERT_TRUE(Press(c.unit, "OK"));
    EXPECT_TRUE(Event(c.event));
  }
  // The on-screen code is silent and takes its guide away when it opens.
  EXPECT_FALSE(game.Shown(UnitPath("ButtonOshi2UI") + "/GuideObj"));
  EXPECT_TRUE(game.Shown(UnitPath("ButtonOshi9") + "/GuideObj"));
}

TEST_F(CodeButtons, TheOnScreenCodeIsSilentAndTheFiveButtonCodeNotifiesAndRemovesItsItem) {
  // No frames pass between these two presses, and neither makes a sound.
  PressAll("ButtonOshi2UI", {1, 2});
  EXPECT_EQ(TapSounds(), 0);
  PressAll("ButtonOshi5", {5, 1, 4, 2, 3, 5}, 6);
  ASSERT_TRUE(Press("ButtonOshi5", "OK"));
  EXPECT_EQ(game.CountReaching("Room/RoomController", "OpenCupboard"), 1);
  EXPECT_EQ(game.CountReaching("ItemController", "DeleteItem"), 1);
}

TEST_F(CodeButtons, TheSlidingCodeOpensOnItsLastSixPresses) {
  EXPECT_FALSE(game.Exists(UnitPath("ButtonOshi6") + "/GuideObj"));
  // The first 1, 2 slide out and leave 1 to 6. A unit that started again when full would clear at
  // the seventh press and hold only 5, 6.
  PressAll("ButtonOshi6", {1, 2, 1, 2, 3, 4, 5, 6}, 6);
  ASSERT_TRUE(Press("ButtonOshi6", "OK"));
  EXPECT_TRUE(Event(24));
}

class OrderButtons : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    GoTo(203);
  }
  // Colours of the order buttons only; the on/off buttons light up green.
  static constexpr engine::Color kOff = engine::Color::FromRGBA8(50, 50, 50, 255);
  static constexpr engine::Color kOn = engine::Color::FromRGBA8(255, 200, 0, 255);
};

TEST_F(OrderButtons, ALitButtonCountsOnceAndAWrongOrderPutsEveryLightOut) {
  PressAll("JunbanOshi5", {3}, 6);
  EXPECT_EQ(ColorOf(Room("Order/J5_3")), kOn);
  // Cleared so that the count below covers only the repeated press on the lit button.
  game.ClearMessages();
  PressAll("JunbanOshi5", {3}, 6);
  EXPECT_EQ(TapSounds(), 0);
  // The first 3 is still held, so these four presses complete the five places.
  PressAll("JunbanOshi5", {2, 1, 5, 4}, 6);  // 3, 2, 1, 5, 4 against 3, 1, 5, 2, 4
  ASSERT_TRUE(Press("JunbanOshi5", "OK"));
  EXPECT_EQ(LockSounds(), 1);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(ColorOf(Room("Order/J5_" + std::to_string(k))), kOff);
  PressAll("JunbanOshi5", {3, 1, 5, 2, 4}, 6);
  ASSERT_TRUE(Press("JunbanOshi5", "OK"));
  EXPECT_TRUE(Event(30));
  EXPECT_EQ(game.CountReaching("ItemController", "DeleteItem"), 1);
}

TEST_F(OrderButtons, ThePushMotionHoldsPressesBackExceptOnTheTenButtonUnit) {
  PressAll("JunbanOshi8", {1, 2});
  EXPECT_EQ(ColorOf(Room("Order/J8_2")), kOff) << "pressed while the first was moving";
  // No frames pass between these ten presses, yet all must count for the code to match, so this
  // unit doesn't wait for a motion.
  PressAll("JunbanOshi10", {1, 3, 5, 7, 9, 2, 4, 6, 8, 10});
  ASSERT_TRUE(Press("JunbanOshi10", "OK"));
  EXPECT_TRUE(Event(34));
  // Nine buttons fill ten places: the code is compared over its own nine.
  PressAll("JunbanOshi9", {9, 8, 7, 6, 5, 4, 3, 2, 1}, 6);
  ASSERT_TRUE(Press("JunbanOshi9", "OK"));
  EXPECT_TRUE(Event(33));
}

TEST_F(OrderButtons, OnlyTheSixButtonUnitPutsItsLightsOutWhenItGoes) {
  PressAll("JunbanOshi6", {2}, 6);
  PressAll("JunbanOshi8", {2}, 6);
  // The buttons belong to the room and can still be read after leaving the screen, which is how a
  // light left on shows up.
  GoTo(100);
  EXPECT_EQ(ColorOf(Room("Order/J6_2")), kOff);
  EXPECT_EQ(ColorOf(Room("Order/J8_2")), kOn);
  GoTo(203);  // and a new unit starts with every light out
  EXPECT_EQ(ColorOf(Room("Order/J8_2")), kOff);
}

TEST_F(OrderButtons, OnOffButtonsToggleWhenFullyInAndAWrongPatternSwitchesAllOff) {
  const engine::Color on = engine::Color::FromRGBA8(0, 255, 0, 255);
  engine::GameObject& first = Room("OnOff/S15_1");
  ASSERT_TRUE(Press("SwitchOshi15", "Button1"));
  // Two frames are 0.033 s; the light changes only once the button is fully in, at 0.05 s, and the
  // way out takes as long again.
  game.Frames(2);
  EXPECT_NE(ColorOf(first), on);
  game.Frames(1);  // 0.05 s: the button is in
  EXPECT_EQ(ColorOf(first), on);
  ASSERT_TRUE(Press("SwitchOshi15", "Button2"));  // still coming back out
  game.Frames(3);
  PressAll("SwitchOshi15", {2, 2, 3}, 6);  // on, off again, on: 101000000000000
  ASSERT_TRUE(Press("SwitchOshi15", "OK"));
  EXPECT_EQ(LockSounds(), 1);
  EXPECT_NE(ColorOf(first), on);
  // This relies on the wrong pattern having switched all off: if 1 and 3 were still on, these
  // presses would turn them off and leave only 15 lit.
  PressAll("SwitchOshi15", {1, 3, 15}, 6);
  ASSERT_TRUE(Press("SwitchOshi15", "OK"));
  EXPECT_TRUE(Event(35));
  PressAll("SwitchOshi18", {1, 2, 17, 18}, 6);
  ASSERT_TRUE(Press("SwitchOshi18", "OK"));
  EXPECT_TRUE(Event(36));
}

}  // namespace
}  // namespace game::test
