// Rearrangement rows and the picture puzzle.
#include "tests/game/gimmicks/UnitFixture.h"

#include <array>

namespace game::test {
namespace {

class Arrangements : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    GoTo(206);
  }
  engine::GameObject& RowObject(int n) { return Room("Row4/N" + std::to_string(n)); }
  engine::GameObject& Piece(int n) { return Room("Picture/P" + std::to_string(n)); }
  bool TapCell(const char* cell) { return Press("PicturePuzzle3x4", std::string("Button") + cell); }
};

TEST_F(Arrangements, ARowLiftsPutsDownAndSwapsWhatStandsOnTwoPlaces) {
  // Starting row 1, 3, 0, 2 against the answer 0, 1, 2, 3.
  ASSERT_TRUE(Press("Narabikae4", "OK"));
  EXPECT_EQ(LockSounds(), 1);
  GoTo(100);
  for (int n = 0; n < 4; ++n) RowObject(n).localPosition = glm::vec3(n, 0, 0);
  GoTo(206);  // the row takes its resting places from the room when built

  PressAll("Narabikae4", {1});  // lifts object 1
  PressAll("Narabikae4", {2});  // busy: dropped
  game.Frames(12);
  EXPECT_NEAR(RowObject(1).localPosition.y, 0.05f, 1e-5f);
  PressAll("Narabikae4", {1}, 12);  // its own place: put down
  EXPECT_NEAR(RowObject(1).localPosition.y, 0.0f, 1e-5f);

  PressAll("Narabikae4", {1}, 12);  // lift 1 again, then swap it with 0 at place 3
  PressAll("Narabikae4", {3});
  game.Frames(35);
  EXPECT_EQ(State().shikakeNarabikae4Pass[0], 1) << "the row changes when the swap ends";
  game.Frames(1);  // three steps of 0.2 s
  EXPECT_EQ(State().shikakeNarabikae4Pass[0], 0);
  EXPECT_EQ(State().shikakeNarabikae4Pass[2], 1);
  EXPECT_NEAR(RowObject(0).localPosition.x, 1.0f, 1e-5f);
  EXPECT_NEAR(RowObject(1).localPosition.x, 0.0f, 1e-5f);
  EXPECT_NEAR(RowObject(0).localPosition.y, 0.0f, 1e-5f);
  EXPECT_NEAR(RowObject(1).localPosition.y, 0.0f, 1e-5f);
  // Now 0, 3, 1, 2: two more swaps order it.
  PressAll("Narabikae4", {2, 3}, 36);
  PressAll("Narabikae4", {3, 4}, 36);
  ASSERT_TRUE(Press("Narabikae4", "OK"));
  EXPECT_TRUE(Event(70));
}

TEST_F(Arrangements, LeavingMidSwapPutsTheFourObjectsBackAtRest) {
  GoTo(100);
  for (int n = 0; n < 4; ++n) RowObject(n).localPosition = glm::vec3(n, 0, 0);
  GoTo(206);
  PressAll("Narabikae4", {1}, 12);
  PressAll("Narabikae4", {2});
  game.Frames(18);
  GoTo(100);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(RowObject(n).localPosition, glm::vec3(n, 0, 0)) << n;
  EXPECT_EQ(State().shikakeNarabikae4Pass[0], 1);
  EXPECT_EQ(State().shikakeNarabikae4Pass[1], 3);
}

TEST_F(Arrangements, ThePicturePieceIsPlacedFromTheItemBarOnlyIntoTheEmptyCell) {
  const auto& board = State().shikakePicturePuzzle3x4Pass;
  State().itemInfo[5] = Const::ItemInfo::SELECT_ITEM;
  EXPECT_TRUE(game.Shown(UnitPath("PicturePuzzle3x4") + "/GrpButtonObj"));
  ASSERT_TRUE(TapCell("1a"));  // a filled cell: selects piece 7 as usual
  game.Frames(18);
  EXPECT_NEAR(Piece(7).localPosition.z, -0.046f, 1e-5f);
  ASSERT_TRUE(TapCell("2d"));  // the empty cell takes the piece; the selection drops
  EXPECT_EQ(board[7], 6);
  EXPECT_TRUE(Event(72));
  EXPECT_EQ(game.CountReaching("ItemController", "DeleteItem"), 1);
  EXPECT_EQ(game.CountReaching("Room/RoomController", "DispSetItemObj"), 1);
  EXPECT_EQ(Piece(6).localPosition, glm::vec3(0.52242f, -0.02921f, 0.01714f));
  game.Frames(18);
  EXPECT_NEAR(Piece(7).localPosition.z, 0.01714f, 1e-5f);
  EXPECT_FALSE(Event(73));
}

TEST_F(Arrangements, ThePictureOpensByItselfWhenTheLastPieceGoesInItsCell) {
  auto& board = State().shikakePicturePuzzle3x4Pass;
  // Piece 11 lies in cell 2d and its own cell 3c is empty.
  board = {1, 2, 3, 4, 5, 6, 7, 11, 9, 10, 0};
  ASSERT_TRUE(TapCell("2d"));  // select 11
  ASSERT_TRUE(TapCell("3c"));  // move it into the empty cell: no check with a cell empty...
  EXPECT_EQ(board[10], 11);
  EXPECT_FALSE(Event(73));
  ASSERT_TRUE(TapCell("3c"));  // select 11 again
  ASSERT_TRUE(TapCell("3b"));  // swap with 10: wrong, nothing opens
  EXPECT_FALSE(Event(73));
  ASSERT_TRUE(TapCell("3b"));
  ASSERT_TRUE(TapCell("3c"));  // swap back
  EXPECT_FALSE(Event(73)) << "cell 2d is still empty";

  board = {1, 2, 3, 4, 5, 0, 7, 8, 9, 10, 11};
  State().itemInfo[5] = Const::ItemInfo::SELECT_ITEM;
  ASSERT_TRUE(TapCell("2b"));
  EXPECT_TRUE(Event(73));
  EXPECT_EQ(game.CountReaching("UICanvas/UIController", "UnlockLockImage"), 1);
  EXPECT_EQ(LockSounds(), 0);
  // Solved: every tap is ignored, and the cell the board lacks never did anything.
  game.ClearMessages();
  game.SendToTag("UnitShikake", "OnButton1a");
  game.SendToTag("UnitShikake", "OnButton3d");
  EXPECT_EQ(TapSounds(), 0);
}

}  // namespace
}  // namespace game::test
