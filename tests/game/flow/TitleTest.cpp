/*
 * Checks what the title offers and what its buttons do to the store, the game record and the
 * screen. Each test builds its own driver with an empty in-memory store, so the first visit finds
 * no saved game. Tests that need one start a game and then relaunch on the same store, after which
 * the title has to be reached again before anything is tapped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/navigation/PanelWall.h"
#include "tests/game/flow/GameDriver.h"

namespace game {
namespace {

using test::GameDriver;
namespace Key = Const::StoreKey;
namespace State = Const::ItemInfo;

const std::string kButtons = "UICanvas/TitleUI/TitleButtons/";
const std::string kMoveButtons = "UICanvas/Game/GameButtonGroup/MoveButtons/";

PanelWall& Panel(GameDriver& game) {
  return *game.world().FindWithTag("PanelWall")->GetComponent<PanelWall>();
}

TEST(Title, StartBeginsANewGameOnScreen100) {
  GameDriver game;
  game.ToTitle();
  ASSERT_TRUE(game.Shown(kButtons + "StartButton"));
  EXPECT_FALSE(game.Shown(kButtons + "LoadButton"));
  EXPECT_FALSE(game.Shown(kButtons + "MoveButton"));

  game.StartNewGame();
  EXPECT_EQ(game.store().GetInt(Key::SaveGameOn), Const::SaveGame::DATA_ARI);
  // Starting a game writes the save mark but must leave the language unsaved, as no one has picked
  // one.
  EXPECT_FALSE(game.store().HasKey(Key::Language));
  // The memo has to agree in three places: the stored slot, the slot in memory and the item's own
  // state.
  EXPECT_EQ(game.store().GetInt(Key::Item[0]), Const::Item::MISSION_MEMO_CLOSE);
  EXPECT_EQ(game.state().itemTBL[0], Const::Item::MISSION_MEMO_CLOSE);
  EXPECT_EQ(game.state().itemInfo[Const::Item::MISSION_MEMO_CLOSE], State::GET_ITEM);
  EXPECT_EQ(game.state().nowScreenNo, 100);
  EXPECT_FALSE(game.Shown("UICanvas/TitleUI"));
  EXPECT_TRUE(game.Shown("UICanvas/Game"));
  EXPECT_TRUE(game.Exists("UICanvas/PanelWall/ScreenLayers/Screen100"));

  EXPECT_EQ(Panel(game).m_MoveButtonInfo.leftNo, 400);
  EXPECT_EQ(Panel(game).m_MoveButtonInfo.rightNo, 200);
  // Zero means there is no screen that way, which is why the back button is hidden below while
  // left (400) and right (200) are shown.
  EXPECT_EQ(Panel(game).m_MoveButtonInfo.backNo, 0);
  EXPECT_TRUE(game.Shown(kMoveButtons + "LeftButton"));
  EXPECT_TRUE(game.Shown(kMoveButtons + "RightButton"));
  EXPECT_FALSE(game.Shown(kMoveButtons + "BackButton"));
}

TEST(Title, StartTappedTwiceQuicklyStartsOneGame) {
  GameDriver game;
  game.ToTitle();
  // Drops the messages of loading, so the counts below belong to the two taps.
  game.ClearMessages();
  EXPECT_TRUE(game.Tap(kButtons + "StartButton").pressed);
  game.Frames(6);  // 0.1 s: the button is still punching
  ASSERT_TRUE(game.Shown(kButtons + "StartButton"));
  // The second tap has to be accepted as a press. Otherwise the counts of one would only show that
  // the button was dead, not that a repeated start is ignored.
  EXPECT_TRUE(game.Tap(kButtons + "StartButton").pressed);
  // Long enough for a second start, if one were under way, to show up in the counts.
  game.Advance(2.0f);

  EXPECT_EQ(game.CountDelivered("DeleteDataProc"), 1);
  EXPECT_EQ(game.CountDelivered("StartNewGame"), 1);
  EXPECT_EQ(game.CountDelivered("GameStartInitProc"), 1);
  EXPECT_EQ(game.CountDelivered("SetMoveButton"), 1);
  EXPECT_EQ(game.state().nowScreenNo, 100);
}

TEST(Title, SavedGameOffersContinueAndTheSwitchSwapsStartAndContinue) {
  GameDriver game;
  game.ToTitle();
  game.StartNewGame();
  game.Relaunch();
  game.ToTitle();

  EXPECT_TRUE(game.Shown(kButtons + "LoadButton"));
  EXPECT_TRUE(game.Shown(kButtons + "MoveButton"));
  EXPECT_FALSE(game.Shown(kButtons + "StartButton"));

  // With a saved game the switch trades one button for the other and stays visible itself, so a
  // second tap restores the first layout.
  game.Tap(kButtons + "MoveButton");
  EXPECT_TRUE(game.Shown(kButtons + "StartButton"));
  EXPECT_FALSE(game.Shown(kButtons + "LoadButton"));
  EXPECT_TRUE(game.Shown(kButtons + "MoveButton"));
  game.Tap(kButtons + "MoveButton");
  EXPECT_FALSE(game.Shown(kButtons + "StartButton"));
  EXPECT_TRUE(game.Shown(kButtons + "LoadButton"));
}

TEST(Title, StartOverASavedGameAsksFirstAndKeepsTheProgress) {
  GameDriver game;
  game.ToTitle();
  game.StartNewGame();
  // Event 86 stands for the player's progress; it is saved before the relaunch so that a wiped
  // game would show at the end.
  ApplicationController::Find(game.world())->SaveEventInfoProc(86);
  game.Relaunch();
  game.ToTitle();
  // Start is hidden while a saved game exists, so the switch must bring it out before it can be
  // tapped.
  game.Tap(kButtons + "MoveButton");
  game.ClearMessages();
  game.Tap(kButtons + "StartButton");
  game.Advance(0.5f);

  // The question board must come up, with neither the deletion nor the new game begun behind it.
  EXPECT_EQ(game.CountDelivered("DispNewGameKakuninBoard"), 1);
  EXPECT_EQ(game.CountDelivered("DeleteDataProc"), 0);
  EXPECT_EQ(game.CountDelivered("StartNewGame"), 0);
  EXPECT_TRUE(game.state().eventInfo[86]);
  EXPECT_TRUE(game.Shown("UICanvas/TitleUI"));
}

TEST(Title, ContinueHoldsSelectedAndZoomedItemsAgain) {
  GameDriver game;
  game.ToTitle();
  game.StartNewGame();
  // The record is process-wide and not part of the instance, so this reference stays usable across
  // the relaunch below.
  GameState& gs = game.state();
  // Two states that continuing must turn back into `GET_ITEM`, selected and zoomed, and two that
  // it must leave alone, put and deleted.
  gs.itemInfo[Const::Item::MISSION_MEMO_CLOSE] = State::SELECT_ITEM;
  gs.itemInfo[Const::Item::PICKEL] = State::ZOOM_ITEM;
  gs.itemInfo[Const::Item::ISU] = State::PUT_ITEM;
  gs.itemInfo[Const::Item::ROCK] = State::DELETE_ITEM;
  // The states above were set in memory only; without this save the relaunch would have nothing of
  // them to load.
  ApplicationController::Find(game.world())->SaveItemInfoProc();

  game.Relaunch();
  game.ToTitle();
  // Loaded as saved; only entering play puts them back in the hand.
  EXPECT_EQ(gs.itemInfo[Const::Item::MISSION_MEMO_CLOSE], State::SELECT_ITEM);
  EXPECT_EQ(gs.itemInfo[Const::Item::PICKEL], State::ZOOM_ITEM);

  game.ContinueGame();
  EXPECT_EQ(gs.itemInfo[Const::Item::MISSION_MEMO_CLOSE], State::GET_ITEM);
  EXPECT_EQ(gs.itemInfo[Const::Item::PICKEL], State::GET_ITEM);
  EXPECT_EQ(gs.itemInfo[Const::Item::ISU], State::PUT_ITEM);
  EXPECT_EQ(gs.itemInfo[Const::Item::ROCK], State::DELETE_ITEM);
  // The corrected states must be written back as well, so the store and the record agree once play
  // has begun.
  EXPECT_EQ(game.store().GetString(Key::ItemInfo), EncodeDigits(gs.itemInfo));
  EXPECT_EQ(gs.itemTBL[0], Const::Item::MISSION_MEMO_CLOSE);
  EXPECT_EQ(gs.nowScreenNo, 100);
}

}  // namespace
}  // namespace game
