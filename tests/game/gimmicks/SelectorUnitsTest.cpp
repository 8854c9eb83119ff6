// Colour buttons, sliders, the abacus and the height units.
#include "tests/game/gimmicks/UnitFixture.h"

namespace game::test {
namespace {

// Taps the selector units of screen 205 and checks that the room objects follow the positions in
// the game state. PressAll's frame count matters: 6 frames let a push or slider move end, 12 a
// bead or a moving height, and 0 sends the presses at one instant. Units with a busy time drop
// such presses, the others count them all. OK compares the positions left by earlier presses, so
// the sequences in a test build on each other.
class Selectors : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    GoTo(205);
  }
  // Reads the mark's own active flag, so a hidden parent makes no difference. Column and mark
  // count from 1.
  bool MarkShown(const char* unit, int column, int mark) {
    return game
        .Object(UnitPath(unit) + "/GrpMemori/Col" + std::to_string(column) + "/Mark" +
                std::to_string(mark))
        .activeSelf();
  }
};

TEST_F(Selectors, AColourButtonStepsThroughThePaletteAndWrapsWhateverItsLength) {
  const engine::Color red = engine::Color::FromRGBA8(255, 0, 0, 255);
  const engine::Color green = engine::Color::FromRGBA8(0, 255, 0, 255);
  const engine::Color magenta = engine::Color::FromRGBA8(255, 0, 255, 255);
  EXPECT_EQ(ColorOf(Room("Colours/C3_1")), red) << "painted from the state when created";
  PressAll("IroAwase3", {1}, 6);
  EXPECT_EQ(ColorOf(Room("Colours/C3_1")), green);
  PressAll("IroAwase3", {1, 1}, 6);  // three colours: back to the first
  EXPECT_EQ(ColorOf(Room("Colours/C3_1")), red);
  // The three-button unit pushes its button and ignores presses meanwhile.
  PressAll("IroAwase3", {1, 2});
  EXPECT_EQ(State().shikakeIroAwase3Pass[1], 0);
  game.Frames(6);
  // Button 1 went to 1 in the pair above and now reaches 2, while button 3 goes to 1. With the
  // dropped press on button 2 that makes 2, 0, 1, which opens the unit.
  PressAll("IroAwase3", {1, 3}, 6);
  ASSERT_TRUE(Press("IroAwase3", "OK"));
  EXPECT_TRUE(Event(60));

  // This unit takes presses without a wait. Five steps reach the sixth colour, magenta, and one
  // more returns to red.
  PressAll("IroAwase6", {1, 1, 1, 1, 1});
  EXPECT_EQ(ColorOf(Room("Colours/C6_1")), magenta);
  PressAll("IroAwase6", {1});
  EXPECT_EQ(ColorOf(Room("Colours/C6_1")), red);
}

TEST_F(Selectors, ASliderCyclesMiddleLeftMiddleRight) {
  engine::GameObject& slider = Room("Sliders/T1");
  const float stops[] = {0.45f, 0.5f, 0.55f, 0.5f};  // centre 0.5, distance 0.05
  for (const float x : stops) {
    ASSERT_TRUE(Press("Toggle5", "Button1"));
    ASSERT_TRUE(Press("Toggle5", "Button2"));  // busy: dropped
    game.Frames(6);
    EXPECT_NEAR(slider.localPosition.x, x, 1e-5f);
  }
  EXPECT_EQ(State().shikakeToggle5Pass[0], 0);
  EXPECT_EQ(State().shikakeToggle5Pass[1], 0);
  // All sliders are back at 0 here, so the presses give 1, 2, 3, 0, 1. Slider 4 is left alone on
  // purpose.
  PressAll("Toggle5", {1, 2, 2, 3, 3, 3, 5}, 6);
  ASSERT_TRUE(Press("Toggle5", "OK"));
  EXPECT_TRUE(Event(62));
}

TEST_F(Selectors, AnAbacusRodAtFiveReturnsAllItsBeadsAtOnce) {
  auto bead = [&](int k) -> engine::GameObject& {
    return game.Object("Room/Abacus/Rods/Rod1/Bead" + std::to_string(k));
  };
  PressAll("Soroban5x3", {1, 1, 1});  // no busy flag: three presses at once
  game.Frames(12);
  EXPECT_NEAR(bead(1).localPosition.y, 0.2f, 1e-5f);
  EXPECT_NEAR(bead(3).localPosition.y, 0.4f, 1e-5f);
  EXPECT_NEAR(bead(4).localPosition.y, 0.0f, 1e-5f);
  // The rod stands at 3, so these presses make it 4, 5 and then 0.
  PressAll("Soroban5x3", {1, 1, 1}, 12);
  EXPECT_EQ(State().shikakeSoroban5x3Pass[0], 0);
  for (int k = 1; k <= 5; ++k) EXPECT_NEAR(bead(k).localPosition.y, 0.1f * (k - 1), 1e-5f) << k;
  // Five presses and three, with the third rod untouched, give the answer 5, 3, 0.
  PressAll("Soroban5x3", {1, 1, 1, 1, 1, 2, 2, 2});
  ASSERT_TRUE(Press("Soroban5x3", "OK"));
  EXPECT_TRUE(Event(63));
}

TEST_F(Selectors, AHeightCountsUpAfterThePushAndItsMarksFollow) {
  ASSERT_TRUE(Press("Takasa4", "Button1"));
  EXPECT_EQ(State().shikakeTakasa4Pass[0], 0) << "counted when the button is back";
  game.Frames(6);
  EXPECT_EQ(State().shikakeTakasa4Pass[0], 1);
  EXPECT_TRUE(MarkShown("Takasa4", 1, 1));
  EXPECT_FALSE(MarkShown("Takasa4", 1, 2));
  PressAll("Takasa4", {1, 1, 1, 1}, 6);  // 2, 3, 4, then past the top to 0
  for (int mark = 1; mark <= 4; ++mark) EXPECT_FALSE(MarkShown("Takasa4", 1, mark));
  // Five levels on the five-button unit.
  PressAll("Takasa5", {1, 1, 1, 1, 1}, 6);
  EXPECT_TRUE(MarkShown("Takasa5", 1, 5));
}

TEST_F(Selectors, UnitsSharingTheFourLevelsShowAndCheckTheSameLevels) {
  PressAll("TakasaObj4", {1, 1, 1, 1, 2, 2, 2, 3, 3, 4});  // 4, 3, 2, 1
  EXPECT_TRUE(game.Object("Room/Heights/Columns/C1/L4").activeSelf());
  EXPECT_FALSE(game.Object("Room/Heights/Columns/C1/L3").activeSelf());
  // The rejected check must leave the shared levels as they are, because the next OK needs them to
  // open the other unit.
  ASSERT_TRUE(Press("Takasa4", "OK"));  // its answer is 1, 2, 3, 4
  EXPECT_EQ(LockSounds(), 1);
  ASSERT_TRUE(Press("TakasaObj4", "OK"));
  EXPECT_TRUE(Event(66));
  // The height buttons draw the shared levels when their unit is built again.
  GoTo(100);
  GoTo(205);
  EXPECT_TRUE(MarkShown("Takasa4", 1, 4));
  EXPECT_TRUE(MarkShown("Takasa4", 4, 1));
  EXPECT_FALSE(MarkShown("Takasa4", 4, 2));
}

TEST_F(Selectors, MovingHeightsGoToTheirLevelsPosition) {
  engine::GameObject& mover = game.Object("Room/Heights/Movers/M2");
  PressAll("TakasaObj5", {2, 2});
  // Two presses at once end at level 2, at 0.1 per level. These heights wrap after 4, not after 5
  // as the five height buttons do.
  game.Frames(12);
  EXPECT_NEAR(mover.localPosition.y, 0.2f, 1e-5f);
  PressAll("TakasaObj5", {2, 2, 2}, 12);  // 3, 4, past the top to 0
  EXPECT_NEAR(mover.localPosition.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace game::test
