// The arrangement units on their fixture room: rows of objects lifted and swapped, and the
// picture puzzle with its piece from the item bar.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/core/Const.h"
#include "game/gimmicks/ArrangementUnits.h"
#include "tests/game/gimmicks/PlayedUnit.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRestZ = 0.01714f;
constexpr float kSelectedZ = -0.046f;

class ArrangementRooms : public test::PlayedUnit {
 protected:
  ArrangementRooms() : PlayedUnit("arrangement") {}

  // Object o of a row: standing at place p, it is at x = 0.2 p, y 0 and z 0.3 at rest.
  engine::GameObject& RowObject(const std::string& row, int o) {
    return Room(row + "/o" + std::to_string(o));
  }
  engine::GameObject& Piece(int k) { return Room("picture/p" + std::to_string(k)); }
  glm::vec3 CellPosition(int c) { return UnitShikakePicturePuzzle3x4::m_PartsPos[c]; }
  void SelectPieceItem() { State().itemInfo[12] = Const::ItemInfo::SELECT_ITEM; }
  void Tap(const char* cell) { Press(std::string("OnButton") + cell); }
  UnitShikakePicturePuzzle3x4& Puzzle() {
    return *Unit().GetComponent<UnitShikakePicturePuzzle3x4>();
  }
};

TEST_F(ArrangementRooms, RowLiftsPutsDownAndSwapsInStepsOfAFifthOfASecond) {
  GoTo(620);  // places hold 1, 3, 0, 2
  engine::GameObject& first = RowObject("row4", 1);
  game.ClearMessages();
  Press("OnButton1");
  game.Advance(0.1f);
  Press("OnButton2");  // busy lifting: dropped
  game.Advance(0.1f + kFrame);
  EXPECT_NEAR(first.localPosition.y, 0.05f, 1e-5f);
  EXPECT_EQ(Sent("PlayButtonTapSound"), 1);

  PressAndWait("OnButton1", 0.2f + kFrame);  // its own place: put down
  EXPECT_NEAR(first.localPosition.y, 0.0f, 1e-5f);

  PressAndWait("OnButton1", 0.2f + kFrame);
  Press("OnButton3");  // swap object 1 (place 0) with object 0 (place 2)
  game.Advance(0.3f);
  Press("OnButton4");  // during the swap: dropped
  game.Advance(0.25f);
  EXPECT_EQ(State().shikakeNarabikae4Pass, (std::array<int, 4>{1, 3, 0, 2}))
      << "the places change when the swap has ended";
  game.Advance(0.05f + kFrame);
  EXPECT_EQ(State().shikakeNarabikae4Pass, (std::array<int, 4>{0, 3, 1, 2}));
  EXPECT_NEAR(first.localPosition.x, 0.4f, 1e-5f);
  EXPECT_NEAR(first.localPosition.y, 0.0f, 1e-5f);
  EXPECT_NEAR(RowObject("row4", 0).localPosition.x, 0.0f, 1e-5f);
  EXPECT_NEAR(RowObject("row4", 0).localPosition.y, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(first.localPosition.z, 0.3f);

  PressAndWait("OnButton2", 0.2f + kFrame);  // nothing is lifted any more: this lifts
  EXPECT_NEAR(RowObject("row4", 3).localPosition.y, 0.05f, 1e-5f);
}

TEST_F(ArrangementRooms, LeavingMidSwapLeavesTheRoomAndTheArrayInAgreement) {
  // The four-object row goes back to where it stood, the swap undone.
  GoTo(620);
  PressAndWait("OnButton1", 0.2f + kFrame);
  Press("OnButton3");
  game.Advance(0.3f);
  GoTo(100);
  game.Advance(1.0f);
  EXPECT_EQ(State().shikakeNarabikae4Pass, (std::array<int, 4>{1, 3, 0, 2}));
  for (const auto& [o, x] : std::vector<std::pair<int, float>>{{1, 0.0f}, {0, 0.4f}}) {
    EXPECT_NEAR(RowObject("row4", o).localPosition.x, x, 1e-5f) << "object " << o;
    EXPECT_NEAR(RowObject("row4", o).localPosition.y, 0.0f, 1e-5f) << "object " << o;
  }
  // The five-object row keeps no resting places: its swap ends in the room, and counts.
  GoTo(621);  // places hold 4, 2, 0, 1, 3
  PressAndWait("OnButton1", 0.2f + kFrame);
  Press("OnButton2");
  game.Advance(0.3f);
  GoTo(100);
  game.Advance(1.0f);
  EXPECT_EQ(State().shikakeNarabikae5Pass, (std::array<int, 5>{2, 4, 0, 1, 3}));
  EXPECT_NEAR(RowObject("row5", 4).localPosition.x, 0.2f, 1e-5f);
  EXPECT_NEAR(RowObject("row5", 2).localPosition.x, 0.0f, 1e-5f);
  EXPECT_NEAR(RowObject("row5", 4).localPosition.y, 0.0f, 1e-5f);
  EXPECT_NEAR(RowObject("row5", 2).localPosition.y, 0.0f, 1e-5f);
}

TEST_F(ArrangementRooms, RowsOpenOnTheirOrderOnlyAndLeaveAWrongOneStanding) {
  struct Case {
    int screen;
    int event;
    std::vector<int> answer;
  };
  State().eventInfo[49] = true;  // the five-object row's prerequisite
  for (const Case& c : {Case{620, 50, {0, 1, 2, 3}}, Case{621, 51, {0, 1, 2, 3, 4}}}) {
    GoTo(c.screen);
    game.ClearMessages();
    Ok();  // the starting order
    EXPECT_EQ(Sent("PlayLockKeySound"), 1) << c.screen;
    EXPECT_FALSE(EventSet(c.event));
    const std::span<int> row = c.screen == 620 ? std::span<int>(State().shikakeNarabikae4Pass)
                                               : std::span<int>(State().shikakeNarabikae5Pass);
    std::copy(c.answer.begin(), c.answer.end(), row.begin());
    Ok();
    EXPECT_TRUE(EventSet(c.event)) << c.screen;
    EXPECT_FALSE(ButtonsShown());
  }
}

TEST_F(ArrangementRooms, RowHandlersPastItsPlacesDoNothing) {
  for (const auto& [screen, past] : std::vector<std::pair<int, const char*>>{
           {620, "OnButton5"}, {621, "OnButton6"}, {620, "OnButton0"}}) {
    GoTo(screen);
    game.ClearMessages();
    Press(past);
    game.Advance(0.3f);
    EXPECT_EQ(Sent("PlayButtonTapSound"), 0) << screen << " " << past;
    PressAndWait("OnButton1", 0.2f + kFrame);
    EXPECT_EQ(Sent("PlayButtonTapSound"), 1) << "and the row still works";
    PressAndWait("OnButton1", 0.2f + kFrame);
  }
}

TEST_F(ArrangementRooms, PieceFromTheItemBarGoesOnlyIntoTheEmptyCell) {
  GoTo(622);
  SelectPieceItem();
  game.ClearMessages();
  Tap("1a");  // a filled cell: selects its piece as usual
  EXPECT_EQ(Puzzle().m_SelectPartsNo, 7);
  EXPECT_EQ(Sent("DeleteItem"), 0);
  Tap("2d");  // the empty cell takes the piece; the selection drops back
  EXPECT_EQ(State().shikakePicturePuzzle3x4Pass[7], 6);
  EXPECT_TRUE(EventSet(52));
  EXPECT_EQ(Sent("DeleteItem"), 1);
  EXPECT_EQ(game.CountReaching("Room/RoomController", "DispSetItemObj"), 1);
  EXPECT_EQ(game.messages().back().arg, "52");
  EXPECT_EQ(Piece(6).localPosition, CellPosition(7)) << "placed at once";
  EXPECT_EQ(Puzzle().m_SelectPartsNo, UnitShikakePicturePuzzle3x4::PARTS_NASHI);
  game.Advance(0.3f + kFrame);
  EXPECT_NEAR(Piece(7).localPosition.z, kRestZ, 1e-6f);
  EXPECT_FALSE(EventSet(53));
}

TEST_F(ArrangementRooms, PiecesAreSelectedSwappedAndMovedIntoTheEmptyCell) {
  GoTo(622);  // cells hold 7, 5, 9, 11, 2, 8, 1, -, 3, 10, 4
  game.ClearMessages();
  Tap("2d");  // nothing selected, an empty cell: nothing
  EXPECT_EQ(Sent("PlayButtonTapSound"), 0);
  Tap("1a");
  game.Advance(0.3f + kFrame);
  EXPECT_NEAR(Piece(7).localPosition.z, kSelectedZ, 1e-6f);
  Tap("2a");  // swap 7 with 2: written at once, shown over 0.5 s
  EXPECT_EQ(State().shikakePicturePuzzle3x4Pass[0], 2);
  EXPECT_EQ(State().shikakePicturePuzzle3x4Pass[4], 7);
  game.Advance(0.45f);
  EXPECT_NE(Piece(7).localPosition, CellPosition(4));
  game.Advance(0.05f + kFrame);
  EXPECT_EQ(Piece(7).localPosition, CellPosition(4));
  EXPECT_EQ(Piece(2).localPosition, CellPosition(0));

  Tap("1a");
  Tap("2d");  // into the empty cell, over 0.4 s
  EXPECT_EQ(State().shikakePicturePuzzle3x4Pass[0], 0);
  EXPECT_EQ(State().shikakePicturePuzzle3x4Pass[7], 2);
  game.Advance(0.4f + kFrame);
  EXPECT_EQ(Piece(2).localPosition, CellPosition(7));

  Tap("2d");
  Tap("2d");  // the selected piece's own cell: put back down
  game.Advance(0.3f + kFrame);
  EXPECT_EQ(Piece(2).localPosition, CellPosition(7));
  EXPECT_EQ(Puzzle().m_SelectPartsNo, UnitShikakePicturePuzzle3x4::PARTS_NASHI);
  EXPECT_EQ(Sent("PlayButtonTapSound"), 6);
  EXPECT_FALSE(EventSet(53)) << "no swap or move here made the picture whole";
}

TEST_F(ArrangementRooms, PictureOpensByItselfTheMomentItIsWholeAndThenIgnoresTaps) {
  struct Case {
    std::array<int, 11> board;
    bool placePiece;
    const char* first;
    const char* second;
  };
  const std::vector<Case> cases = {
      // The last piece into the one empty cell of an otherwise solved board.
      {{1, 2, 3, 4, 5, 0, 7, 8, 9, 10, 11}, true, "2b", nullptr},
      // The last swap of a full board.
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}, false, "3b", "3c"},
  };
  for (const Case& c : cases) {
    State().eventInfo[53] = false;
    State().shikakePicturePuzzle3x4Pass = c.board;
    GoTo(622);
    if (c.placePiece) SelectPieceItem();
    game.ClearMessages();
    Tap(c.first);
    if (c.second) Tap(c.second);
    EXPECT_TRUE(EventSet(53));
    EXPECT_EQ(Sent("UnlockLockImage"), 1);
    EXPECT_EQ(Sent("PlayLockKeySound"), 0);
    EXPECT_FALSE(ButtonsShown());
    game.ClearMessages();
    Tap("1a");
    EXPECT_EQ(Sent("PlayButtonTapSound"), 0);
    EXPECT_EQ(Puzzle().m_SelectPartsNo, UnitShikakePicturePuzzle3x4::PARTS_NASHI);
  }
}

TEST_F(ArrangementRooms, PictureCellsShowFromTheStartOfTheGlide) {
  game.SendToTag("PanelWall", "OnScreenButton", 622);
  game.Frames(1);
  ASSERT_TRUE(State().onMoveLock) << "the camera is still gliding";
  EXPECT_TRUE(ButtonsShown());
  ASSERT_TRUE(game.Settle());
  EXPECT_TRUE(ButtonsShown());
}

TEST_F(ArrangementRooms, TheCellTheBoardDoesNotHaveDoesNothing) {
  GoTo(622);
  const auto before = State().shikakePicturePuzzle3x4Pass;
  game.ClearMessages();
  Tap("3d");
  Tap("1a");
  Tap("3d");
  EXPECT_EQ(Sent("PlayButtonTapSound"), 1);
  EXPECT_EQ(State().shikakePicturePuzzle3x4Pass, before);
  EXPECT_EQ(Puzzle().m_SelectPartsNo, 7) << "the selection stands";
}

TEST_F(ArrangementRooms, LeavingDropsASelectedPieceBackIntoItsCell) {
  GoTo(622);
  Tap("1b");
  game.Advance(0.15f);
  GoTo(100);
  EXPECT_EQ(Piece(5).localPosition, CellPosition(1));
  game.Advance(0.3f);
  EXPECT_EQ(Piece(5).localPosition, CellPosition(1)) << "no move goes on after the unit";
}

}  // namespace
}  // namespace game
