// The safe's keypad, the cat dial and the window levels.
#include "tests/game/gimmicks/UnitFixture.h"

namespace game::test {
namespace {

// Plays the locks of screen 207 by tapping their overlay buttons, then reads the result from the
// room's meshes, the guide images and the event flags. SetUp starts a new game before it enters
// the screen, so no test depends on another's input. Key and dial presses build up a code in the
// game state, and OK has it checked: a right code sets the lock's event.
class RoomLocks : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    GoTo(207);
  }
  // No frames run between the keys, so a whole code arrives at one instant. A failed ASSERT leaves
  // only this helper, and the calling test goes on.
  void Keys(std::initializer_list<int> keys) {
    for (const int k : keys) ASSERT_TRUE(Press("Kinko", "Button" + std::to_string(k)));
  }
  engine::GameObject& Guide(int place) {
    return Child("Kinko", "GuideObj/checkImage" + std::to_string(place));
  }
  bool KeyGroupShown() { return Room("kinko_hiraki/kinko_dial/kinko_dial_buttonGRP").activeSelf(); }
  bool KeySetShown() { return Room("kinko_dial_button").activeSelf(); }
};

TEST_F(RoomLocks, TheSafeSwapsItsKeysWhileOnScreenAndBackWhenLeft) {
  EXPECT_FALSE(KeyGroupShown());
  EXPECT_TRUE(KeySetShown());
  EXPECT_EQ(ColorOf(Room("kinko_dial_button/kinko_dial_button3")),
            engine::Color::FromRGBA8(185, 185, 185, 255));
  GoTo(100);
  EXPECT_TRUE(KeyGroupShown());
  EXPECT_FALSE(KeySetShown());
}

TEST_F(RoomLocks, TheSafeFlashesKeysMarksTheGuideAndStartsOverOnTheSixthKey) {
  engine::GameObject& key = Room("kinko_dial_button/kinko_dial_button1");
  Keys({1});
  EXPECT_EQ(ColorOf(key), engine::Color::FromRGBA8(255, 255, 255, 255));
  Keys({1});  // accepted during the flash
  game.Frames(6);
  EXPECT_EQ(ColorOf(key), engine::Color::FromRGBA8(185, 185, 185, 255));
  // Two keys are in: place 1 has turned red, place 2, the latest, is blue and enlarged, and place
  // 3 still has its waiting colour.
  EXPECT_EQ(ImageColor(Guide(1)), engine::Color::FromRGBA8(255, 0, 0, 255));
  EXPECT_EQ(ImageColor(Guide(2)), engine::Color::FromRGBA8(0, 0, 255, 255));
  EXPECT_FLOAT_EQ(Guide(2).localScale.x, 1.4f);
  EXPECT_EQ(ImageColor(Guide(3)), engine::Color::FromRGBA8(100, 0, 0, 255));
  EXPECT_FLOAT_EQ(Guide(3).localScale.x, 1.0f);
  // Two keys are already held, so 9, 9, 9 fill the code to five. The following 1 is the sixth key
  // and starts over, which leaves 1, 2, 3, 4, 5 for OK.
  Keys({9, 9, 9, 1, 2, 3, 4, 5});  // the sixth key starts a new code
  ASSERT_TRUE(Press("Kinko", "OK"));
  EXPECT_TRUE(Event(80));
  EXPECT_TRUE(KeyGroupShown());
  EXPECT_FALSE(KeySetShown());
}

TEST_F(RoomLocks, AWrongSafeCodeSoundsAndClears) {
  Keys({1, 2, 3, 4, 6});
  ASSERT_TRUE(Press("Kinko", "OK"));
  EXPECT_EQ(LockSounds(), 1);
  // The guide has to prove the clearing. The next key would be the sixth and start a new code even
  // if the old one were still there.
  EXPECT_EQ(ImageColor(Guide(1)), engine::Color::FromRGBA8(100, 0, 0, 255));
  Keys({1, 2, 3, 4, 5});
  ASSERT_TRUE(Press("Kinko", "OK"));
  EXPECT_TRUE(Event(80));
}

TEST_F(RoomLocks, TheCatDialTakesBothPositionsOfEachDrawnValue) {
  // A drawn value v is matched at position v or v + 4. Dial 1 stands at 6 for the value 2, and
  // dial 5 at 2 for the same value.
  State().shikakeNekoDial = {2, 1, 3, 3, 2, 1};
  SetEvent(95);
  // Positions 6, 5, 3, 7, 2, 1.
  const int presses[] = {6, 5, 3, 7, 2, 1};
  for (int dial = 1; dial <= 6; ++dial)
    for (int i = 0; i < presses[dial - 1]; ++i) PressAll("NekoDial", {dial}, 8);
  // Six presses at 45 degrees make 270. Turning the other way would end at 90.
  EXPECT_TRUE(TurnedTo(Room("Cats/N1"), {0, 0, 270})) << "the cat dial turns the positive way";
  ASSERT_TRUE(Press("NekoDial", "OK"));
  EXPECT_TRUE(Event(81));
  // It shares its positions with the six-dial unit.
  EXPECT_EQ(State().shikakeDial6Pass[0], 6);
}

TEST_F(RoomLocks, CatDialPositionsZeroAndFourNeverMatch) {
  State().shikakeNekoDial = {1, 1, 1, 1, 1, 1};
  SetEvent(95);
  for (int dial = 1; dial <= 6; ++dial) PressAll("NekoDial", {dial}, 8);  // all at 1
  // Only the third dial changes from here on, so each result hinges on it. The drawn 1 accepts 1
  // and 5, but neither 0 nor 4.
  State().shikakeDial6Pass[2] = 0;
  ASSERT_TRUE(Press("NekoDial", "OK"));
  EXPECT_FALSE(Event(81));
  State().shikakeDial6Pass[2] = 4;
  ASSERT_TRUE(Press("NekoDial", "OK"));
  EXPECT_FALSE(Event(81));
  State().shikakeDial6Pass[2] = 5;
  ASSERT_TRUE(Press("NekoDial", "OK"));
  EXPECT_TRUE(Event(81));
}

TEST_F(RoomLocks, AWindowColumnLightsOneSegmentPerLevelAndGoesDarkAfterFour) {
  const engine::Color on = engine::Color::FromRGBA8(255, 255, 200, 255);
  const engine::Color off = engine::Color::FromRGBA8(20, 20, 20, 255);
  auto segment = [&](int s) -> engine::GameObject& {
    return Room("mado_buttonGRP/mado_button2_" + std::to_string(s));
  };
  PressAll("Mado", {2, 2});
  EXPECT_EQ(ColorOf(segment(1)), on);
  EXPECT_EQ(ColorOf(segment(2)), on);
  EXPECT_EQ(ColorOf(segment(3)), off);
  // Column 2 goes from level 2 to 3, 4 and then 0, so the presses below can count it up from
  // nothing to 2.
  PressAll("Mado", {2, 2, 2});
  EXPECT_EQ(State().shikakeTakasa4Pass[1], 0);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(ColorOf(segment(s)), off) << s;
  PressAll("Mado", {1, 2, 2, 3, 3, 3, 4, 4, 4, 4});
  ASSERT_TRUE(Press("Mado", "OK"));
  EXPECT_TRUE(Event(82));
}

}  // namespace
}  // namespace game::test
