/*
 * Plays a whole game on the item fixture and checks the boards that open over it: how they open,
 * what a tap on their picture does to items and events, and what closing them gives back. A test
 * carries items into the bar, opens a board by tapping a cell or by a message, runs frames so that
 * the change shows, then reads item states, events, scene objects and the driver's message record.
 * Closing takes time, so the tests advance the game before they expect a board to be gone.
 * Messages are cleared just before a step whose messages are to be counted.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/items/ZoomItemBoard.h"
#include "game/items/ZoomMissionMemoBoard.h"
#include "game/ui/UIController.h"
#include "tests/game/items/ItemPlay.h"

namespace game {
namespace {

namespace Item = Const::Item;
namespace State = Const::ItemInfo;
using test::kZoomBoard;

const std::string kModels = "Room/RoomController/ItemCameraGrp/itemObj/";

// Adds the player's steps on boards to the item fixture. Buttons on a board are worked by sending
// their handler's message straight to the board object, so these steps don't depend on where the
// button lies on the screen.
class ZoomBoards : public test::ItemPlay {
 protected:
  // Opens the zoom board for the item from the bar: two taps on its cell.
  void Zoom(int item) {
    // The item has to be in the bar before the taps, because CellOf throws when no cell shows it.
    Carry({item});
    TapCell(item);
    TapCell(item);
    game.Frames(1);
    // ASSERT returns from this helper only. The calling test records the failure and runs on.
    ASSERT_EQ(ItemState(item), State::ZOOM_ITEM);
  }
  // A single tap selects the item and leaves an open board alone, which is how the tests pair a
  // zoomed item with a selected one.
  void Select(int item) {
    Carry({item});
    TapCell(item);
  }
  // Asks Exists first, so an absent board comes back as nullptr and tests can compare against
  // that. They call this again after a change instead of keeping a pointer to a board that may
  // have gone.
  engine::GameObject* Board(const std::string& name) {
    return game.Exists("UICanvas/ItemBoards/" + name) ? &game.Object("UICanvas/ItemBoards/" + name)
                                                      : nullptr;
  }
  void TapPicture() { game.world().Send(Board("ZoomItemBoard"), "OnItemButton"); }
  void Close(const std::string& board) { game.world().Send(Board(board), "OnCloseButton"); }
};

TEST_F(ZoomBoards, ClosingTwiceRunsTheClosingStepsOnce) {
  Zoom(Item::SCOPPU);
  EXPECT_EQ(game.CountDelivered("UnDispMenuButtonForZoomBoard"), 1);
  // The opening has been counted above; from here the record holds only what the two closes cause.
  game.ClearMessages();
  Close("ZoomItemBoard");
  game.Frames(3);
  // The board is still closing, three frames after the first close, when this second one reaches
  // it.
  Close("ZoomItemBoard");
  // At 60 frames a second the three frames were 0.05 s, so this ends 0.25 s after the first close,
  // the time the other tests allow for closing.
  game.Advance(0.2f);
  EXPECT_EQ(Board("ZoomItemBoard"), nullptr);
  EXPECT_EQ(ItemState(Item::SCOPPU), State::GET_ITEM);
  EXPECT_FALSE(CellOf(Item::SCOPPU).FrameShown());
  EXPECT_EQ(game.CountDelivered("DispMenuButtonForZoomBoard"), 1);
  EXPECT_EQ(game.CountReaching("AudioMixerController", "PlaySystemButtonTapSound"), 1);
}

// Closing releases the zoomed item to GET_ITEM. It must not clear the selection, or the cell
// frame, that has meanwhile moved to another item.
TEST_F(ZoomBoards, ClosingWhileAnotherItemIsSelectedKeepsThatSelection) {
  Zoom(Item::SCOPPU);
  Select(Item::PICKEL);
  Close("ZoomItemBoard");
  game.Advance(0.25f);
  EXPECT_EQ(ItemState(Item::SCOPPU), State::GET_ITEM);
  EXPECT_EQ(ItemState(Item::PICKEL), State::SELECT_ITEM);
  EXPECT_TRUE(CellOf(Item::PICKEL).FrameShown());
}

TEST_F(ZoomBoards, TheBrokenChairZoomedWithThePerchSelectedIsMended) {
  Zoom(Item::KOWARETA_ISU);
  Select(Item::TOMARI_KI);
  auto* sound = game.Object("UICanvas/ItemController").GetComponent<engine::AudioSource>();
  // Silences whatever the taps above may have started, so that isPlaying below can only come from
  // the tap on the picture.
  sound->Stop();
  TapPicture();
  game.Frames(1);
  EXPECT_EQ(ItemState(Item::KOWARETA_ISU), State::DELETE_ITEM);
  EXPECT_EQ(ItemState(Item::TOMARI_KI), State::DELETE_ITEM);
  // The mended chair is on the board, yet its state is GET_ITEM and not ZOOM_ITEM.
  EXPECT_EQ(ItemState(Item::ISU), State::GET_ITEM);
  EXPECT_TRUE(State().eventInfo[10]);
  EXPECT_TRUE(sound->isPlaying());
  // Both parts have left the bar. The memo that a new game starts with keeps its first place and
  // the chair follows it.
  EXPECT_EQ(Cells(), (std::vector<int>{Item::MISSION_MEMO_CLOSE, Item::ISU}));
  ASSERT_NE(Board("ZoomItemBoard"), nullptr);
  // The open board is kept and switched to the new item, unlike the loupe, which replaces the
  // board with another.
  EXPECT_EQ(Board("ZoomItemBoard")->GetComponent<ZoomItemBoard>()->m_ItemNo, Item::ISU);
}

// The pair works in both roles: the loupe zoomed with the diamond selected, then the diamond
// zoomed with the loupe selected. Both items stay owned and only lose their zoom or selection.
TEST_F(ZoomBoards, LookingThroughTheLoupeFromEitherSide) {
  for (const auto& [zoomed, selected] : {std::pair{Item::JEWEL_LOUPE, Item::BIG_DIAMOND},
                                         std::pair{Item::BIG_DIAMOND, Item::JEWEL_LOUPE}}) {
    // The first round raises event 28, so it is lowered again to make the second round raise it by
    // itself.
    State().eventInfo[28] = false;
    Zoom(zoomed);
    Select(selected);
    TapPicture();
    game.Frames(1);
    EXPECT_NE(Board("JewelLoupeBoard"), nullptr) << zoomed;
    EXPECT_EQ(Board("ZoomItemBoard"), nullptr) << zoomed;
    EXPECT_EQ(ItemState(zoomed), State::GET_ITEM);
    EXPECT_EQ(ItemState(selected), State::GET_ITEM);
    EXPECT_FALSE(CellOf(zoomed).FrameShown());
    EXPECT_FALSE(CellOf(selected).FrameShown());
    EXPECT_TRUE(State().eventInfo[28]);
    Close("JewelLoupeBoard");
    game.Advance(0.25f);
    EXPECT_EQ(Board("JewelLoupeBoard"), nullptr);
  }
}

TEST_F(ZoomBoards, APictureThatCombinesWithNothingDoesNothing) {
  // Pairs of zoomed and selected item, where -1 stands for no selection. The last three mix items
  // that do combine, but with the wrong partner.
  const std::pair<int, int> cases[] = {{Item::SCOPPU, -1},
                                       {Item::TOMARI_KI, -1},
                                       {Item::TOMARI_KI, Item::JEWEL_LOUPE},
                                       {Item::BIG_DIAMOND, Item::KOWARETA_ISU},
                                       {Item::JEWEL_LOUPE, Item::TOMARI_KI}};
  for (const auto& [zoomed, selected] : cases) {
    Zoom(zoomed);
    if (selected >= 0) Select(selected);
    // Taken after the zoom and the selection, which change states themselves, so the comparison
    // sees only the effect of the tap.
    const auto states = State().itemInfo;
    const auto events = State().eventInfo;
    game.ClearMessages();
    TapPicture();
    game.Frames(1);
    EXPECT_EQ(State().itemInfo, states) << zoomed << " with " << selected;
    EXPECT_EQ(State().eventInfo, events) << zoomed << " with " << selected;
    EXPECT_NE(Board("ZoomItemBoard"), nullptr);
    EXPECT_EQ(game.CountDelivered("DeleteItem"), 0);
  }
}

TEST_F(ZoomBoards, ABoardShowsTheItemAtItsZoomSizeAndChangesWithIt) {
  Zoom(Item::JEWEL_2);
  // The reference is kept across the item change below, so the later checks read the same picture
  // object and not one from a new board.
  engine::GameObject& picture = *Board("ZoomItemBoard")->FindChild("ItemImage");
  EXPECT_EQ(picture.rect.size, glm::vec2(307, 407));
  EXPECT_EQ(picture.GetComponent<engine::Image>()->m_Sprite, "item_jewel_2");

  // The new item takes over the old one's slot and its ZOOM_ITEM state. That is why closing the
  // board afterwards releases the new item.
  game.SendToTag("ItemController", "ChangeItem", ChangeItemInfo(Item::JEWEL_2, Item::JEWEL_2_HEAT));
  EXPECT_EQ(picture.GetComponent<engine::Image>()->m_Sprite, "item_jewel_2_heat");
  EXPECT_EQ(picture.rect.size, glm::vec2(307, 407)) << "the old item's size";
  EXPECT_EQ(ItemState(Item::JEWEL_2), State::DELETE_ITEM);
  EXPECT_EQ(ItemState(Item::JEWEL_2_HEAT), State::ZOOM_ITEM);
  // Slot 0 holds the memo of a new game, so the carried item went to slot 1.
  EXPECT_EQ(State().itemTBL[1], Item::JEWEL_2_HEAT);
  // The slot is written to the store as well. A missing key would read as -1 and fail here.
  EXPECT_EQ(game.store().GetInt(Const::StoreKey::Item[1], -1), Item::JEWEL_2_HEAT);
  EXPECT_EQ(CellOf(Item::JEWEL_2_HEAT).Picture(), "item_jewel_2_heat");

  Close("ZoomItemBoard");
  game.Advance(0.25f);
  EXPECT_EQ(ItemState(Item::JEWEL_2_HEAT), State::GET_ITEM);
}

TEST_F(ZoomBoards, TheMissionMemoBurnsAwayOverThreeSeconds) {
  Zoom(Item::MISSION_MEMO_CLOSE);
  // The event must still be down here, or finding it raised below would prove nothing.
  ASSERT_FALSE(State().eventInfo[1]);
  TapPicture();
  game.Frames(1);
  ASSERT_NE(Board("ZoomMissionMemoBoard"), nullptr);
  EXPECT_EQ(ItemState(Item::MISSION_MEMO_CLOSE), State::DELETE_ITEM);
  EXPECT_TRUE(State().eventInfo[1]) << "the memo's event, raised as it shows";
  engine::GameObject& memo = game.Object(kModels + "item_mission_memo_open");
  auto& material = memo.GetComponent<engine::MeshRenderer>()->material();
  EXPECT_TRUE(memo.activeInHierarchy());
  // The models share one group, so the others have to be off while the memo is shown.
  EXPECT_FALSE(game.Object(kModels + "item_big_diamond").activeSelf());
  EXPECT_FLOAT_EQ(material.GetFloat("_Progress"), 1.0f);
  EXPECT_FALSE(game.Shown("UICanvas/Game/ItemObj"));

  game.ClearMessages();
  // The first close starts the burning and hides the button; the second must not start it again,
  // so the sound is counted once.
  Close("ZoomMissionMemoBoard");
  Close("ZoomMissionMemoBoard");
  EXPECT_EQ(game.CountReaching("AudioMixerController", "PlayBurnMemoSound"), 1);
  EXPECT_FALSE(game.Shown("UICanvas/ItemBoards/ZoomMissionMemoBoard/CloseButton"));
  float last = 1.0f;
  // Three seconds are 180 frames. Frames 1 to 179 must each lower the progress and keep it above
  // zero, and the single frame after the loop brings it to zero and removes the board.
  for (int frame = 1; frame < 180; ++frame) {
    game.Frames(1);
    const float now = material.GetFloat("_Progress");
    ASSERT_LT(now, last) << "frame " << frame;
    ASSERT_GT(now, 0.0f) << "frame " << frame;
    last = now;
  }
  EXPECT_NE(Board("ZoomMissionMemoBoard"), nullptr);
  // The item bar stays hidden for the whole burn and returns in the frame that removes the board.
  EXPECT_FALSE(game.Shown("UICanvas/Game/ItemObj"));
  game.Frames(1);
  EXPECT_FLOAT_EQ(material.GetFloat("_Progress"), 0.0f);
  EXPECT_EQ(Board("ZoomMissionMemoBoard"), nullptr);
  EXPECT_TRUE(game.Shown("UICanvas/Game/ItemObj"));
  EXPECT_FALSE(game.Object("Room/RoomController/ItemCameraGrp").activeSelf());
  EXPECT_EQ(game.CountDelivered("DispMenuButtonForZoomBoard"), 1);
}

TEST_F(ZoomBoards, TheMissionMemoShowsThePictureOfTheLanguage) {
  // The fixture's board names pictures for English and Japanese and none for Chinese; its list
  // stops before Arabic. Each opening follows one of another language.
  namespace L = Const::Language;
  const struct {
    int language;
    const char* picture;
  } cases[] = {{L::JAPANESE, "memo_ja"},
               {L::CHINESE_SIMPLIFIED, "memo_plain"},
               {L::ENGLISH, "memo_en"},
               {L::ARABIC, "memo_plain"},
               {L::JAPANESE, "memo_ja"}};
  // The material belongs to the model in the room, not to the board, so one reference serves all
  // the openings. It also means a picture left by the previous language would show up here.
  auto& material = game.Object(kModels + "item_mission_memo_open")
                       .GetComponent<engine::MeshRenderer>()
                       ->material();
  for (const auto& c : cases) {
    State().language = c.language;
    game.SendToTag("UIController", "DispZoomMissionMemoBoard");
    game.Frames(1);
    ASSERT_NE(Board("ZoomMissionMemoBoard"), nullptr);
    EXPECT_EQ(material.texture, c.picture) << "language " << c.language;
    // Opening another board removes the memo board at once, without waiting for the memo to burn.
    game.SendToTag("UIController", "DispZoomBookBoard");
    game.Frames(1);
    ASSERT_EQ(Board("ZoomMissionMemoBoard"), nullptr);
  }
}

// Here the board goes without being closed, so the steps at the end of the burning don't run. The
// item bar must come back all the same.
TEST_F(ZoomBoards, AMissionMemoBoardRemovedBeforeItBurntGivesTheBarBack) {
  game.SendToTag("UIController", "DispZoomMissionMemoBoard");
  game.Frames(1);
  EXPECT_FALSE(game.Shown("UICanvas/Game/ItemObj"));
  game.SendToTag("UIController", "DispZoomBookBoard");
  game.Frames(1);
  EXPECT_EQ(Board("ZoomMissionMemoBoard"), nullptr);
  EXPECT_NE(Board("ZoomBookBoard"), nullptr);
  EXPECT_TRUE(game.Shown("UICanvas/Game/ItemObj"));
}

TEST_F(ZoomBoards, MemoAndBookBoards) {
  game.ClearMessages();
  ASSERT_TRUE(game.Tap(test::kItemLayer + "Memo").pressed);
  game.Frames(1);
  EXPECT_NE(Board("ZoomMemoBoard"), nullptr);
  EXPECT_TRUE(State().eventInfo[40]);
  EXPECT_EQ(game.CountReaching("AudioMixerController", "PlayOpenMemoSound"), 1);
  EXPECT_FALSE(game.Shown("UICanvas/Game/GameButtonGroup"));
  Close("ZoomMemoBoard");
  // A second close while the first is under way must not bring the menu buttons back twice; the
  // count below stays at 1.
  Close("ZoomMemoBoard");
  game.Advance(0.25f);
  EXPECT_EQ(Board("ZoomMemoBoard"), nullptr);
  EXPECT_TRUE(game.Shown("UICanvas/Game/GameButtonGroup"));
  EXPECT_EQ(game.CountDelivered("DispMenuButtonForZoomBoard"), 1);

  game.ClearMessages();
  game.SendToTag("UIController", "DispZoomBookBoard");
  game.Frames(1);
  EXPECT_EQ(game.CountReaching("AudioMixerController", "PlayBookTurnPageSound"), 1);
  Close("ZoomBookBoard");
  game.Advance(0.25f);
  EXPECT_EQ(Board("ZoomBookBoard"), nullptr);
}

TEST_F(ZoomBoards, TheItemCameraBoardShowsOneModelAndReleasesTheZoomedItem) {
  Zoom(Item::BIG_DIAMOND);
  // The board is built here from its template and placed under the other boards, without the UI
  // controller. The diamond's own zoom is still on, and closing this board has to release it.
  engine::GameObject* board =
      game.world().Instantiate("Board/ZoomItemCameraBoard", &game.Object("UICanvas/ItemBoards"));
  game.world().Send(board, "DispStart", std::string("item_big_diamond"));
  game.Frames(1);
  EXPECT_TRUE(game.Object("Room/RoomController/ItemCameraGrp").activeSelf());
  EXPECT_TRUE(game.Object(kModels + "item_big_diamond").activeSelf());
  EXPECT_FALSE(game.Object(kModels + "item_mission_memo_open").activeSelf());
  EXPECT_TRUE(game.Shown("UICanvas/ItemBoards/ZoomItemCameraBoard/CloseButton"));

  // The same unknown name is sent twice and must leave one log line, not two.
  game.world().Send(board, "DispStart", std::string("no_such_model"));
  game.world().Send(board, "DispStart", std::string("no_such_model"));
  EXPECT_EQ(LogLines("no item model \"no_such_model\""), 1);

  Close("ZoomItemCameraBoard");
  game.Advance(0.25f);
  EXPECT_EQ(Board("ZoomItemCameraBoard"), nullptr);
  EXPECT_EQ(ItemState(Item::BIG_DIAMOND), State::GET_ITEM);
  EXPECT_FALSE(game.Object("Room/RoomController/ItemCameraGrp").activeSelf());
}

TEST_F(ZoomBoards, AMissingTemplateOrAWrongRecordIsLoggedOnceAndChangesNothing) {
  Zoom(Item::SCOPPU);
  engine::GameObject* open = Board("ZoomItemBoard");
  auto& ui = *game.Object("UICanvas/UIController").GetComponent<UIController>();
  // Points the controller at a template that doesn't exist, so that opening the book board fails.
  ui.m_ZoomBookBoard = "Board/NoSuchBoard";
  game.ClearLog();
  // Each bad request is made twice to show that its complaint is logged once: a missing template,
  // a valid item with an unknown reason, and a number that is no item.
  for (int i = 0; i < 2; ++i) {
    game.SendToTag("UIController", "DispZoomBookBoard");
    game.SendToTag("UIController", "DispZoomItemBoard", ZoomItemInfo(Item::PICKEL, 7));
    game.SendToTag("UIController", "DispZoomItemBoard", ZoomItemInfo(40, 0));
  }
  game.Frames(1);
  EXPECT_EQ(LogLines("Board/NoSuchBoard"), 1);
  EXPECT_EQ(LogLines("unknown zoom reason 7"), 1);
  EXPECT_EQ(LogLines("40 is not an item number"), 1);
  // Compares the object itself, so a board rebuilt with the same item would not pass.
  EXPECT_EQ(Board("ZoomItemBoard"), open) << "the open board stays";
  EXPECT_EQ(open->GetComponent<ZoomItemBoard>()->m_ItemNo, Item::SCOPPU);
  EXPECT_EQ(ItemState(Item::SCOPPU), State::ZOOM_ITEM);
}

}  // namespace
}  // namespace game
