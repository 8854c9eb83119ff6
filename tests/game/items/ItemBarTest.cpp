/*
 * Plays the item bar through a running game and checks what the player would see against what the
 * store keeps. The tests drive the bar with messages to the ItemController tag or with taps, then
 * compare views of the same fact: the item's state, its slot in itemTBL, its cell and the stored
 * values. The memo already sits in slot 0 when a test begins, so the first item a test adds lands
 * in slot 1. Tests that count messages or log lines clear them first, so that their own setup is
 * not counted.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRow.h"
#include "game/core/GameState.h"
#include "game/items/ItemImage.h"
#include "tests/game/items/ItemPlay.h"

namespace game {
namespace {

namespace Item = Const::Item;
namespace State = Const::ItemInfo;
using test::ItemPlay;

// ------------------------------------------------------------------ scroll arrows and the row

struct ArrowCase {
  int width, height;
  // Number of carried items, the memo included, at which the arrows appear. Cells are 100 wide, so
  // the 1080x1920 screen fits six in its 600 and the seventh brings the arrows; the 1536x2048
  // screen fits eight in 800 and the ninth does.
  int firstWithArrows;
  // On the narrow screen the view gives up 20 of its width while the arrows show, 600 down to 580;
  // on the wide one it stays at 800.
  float viewWithArrows, viewWithout;
  float arrowX;
};

class ItemBarArrows : public ItemPlay, public ::testing::WithParamInterface<ArrowCase> {
 protected:
  ItemBarArrows() : ItemPlay(GetParam().width, GetParam().height) {}
};

TEST_P(ItemBarArrows, ShowFromTheThresholdAndHideBelowIt) {
  const ArrowCase c = GetParam();
  engine::GameObject& view = game.Object("UICanvas/Game/ItemObj/ItemScrollView");
  EXPECT_EQ(game.Object("UICanvas/Game/ItemObj/Arrows/Robj").localPosition.x, c.arrowX);
  EXPECT_EQ(game.Object("UICanvas/Game/ItemObj/Arrows/Lobj").localPosition.x, -c.arrowX);
  // The memo is carried from the start; fill up to 12 and come back down.
  const int pool[] = {1, 2, 6, 7, 8, 9, 11, 12, 13, 14, 15};
  // At step n the bar holds the memo and the first n - 1 items of the pool: n = 2 adds pool[0] and
  // n = 12 adds pool[10], the last entry. The count is asserted, since the checks after it mean
  // nothing if a pickup failed.
  for (int n = 1; n <= 12; ++n) {
    if (n > 1) Carry({pool[n - 2]});
    ASSERT_EQ(Bar().CarriedCount(), n);
    EXPECT_EQ(Bar().ArrowsShown(), n >= c.firstWithArrows) << n << " carried";
    EXPECT_FLOAT_EQ(view.rect.size.x, n >= c.firstWithArrows ? c.viewWithArrows : c.viewWithout);
  }
  // Coming down, the item removed is the last one added: n = 11 deletes pool[10] and leaves eleven
  // carried. The arrows must go at the same count at which they came, so in the first case they
  // still show at 7 and are gone at 6.
  for (int n = 11; n >= 1; --n) {
    game.SendToTag("ItemController", "DeleteItem", pool[n - 1]);
    EXPECT_EQ(Bar().ArrowsShown(), n >= c.firstWithArrows) << n << " carried";
  }
}

INSTANTIATE_TEST_SUITE_P(Aspects, ItemBarArrows,
                         ::testing::Values(ArrowCase{1080, 1920, 7, 580.0f, 600.0f, 305.0f},
                                           ArrowCase{1536, 2048, 9, 800.0f, 800.0f, 410.0f}));

class ItemBarRow : public ItemPlay {
 protected:
  engine::ScrollRow& Row() {
    return *game.Object("UICanvas/Game/ItemObj/ItemScrollView").GetComponent<engine::ScrollRow>();
  }
  // Where the cell's rectangle starts and ends in the view's terms.
  std::pair<float, float> Span(int index) {
    // A cell's position is relative to its parent, so the parent's offset is added to bring it
    // into the view's terms. With cells 100 wide, the edges lie 50 to either side of that point.
    engine::GameObject& cell = Bar().Cells()[static_cast<std::size_t>(index)]->gameObject();
    const float x = cell.localPosition.x + cell.parent()->localPosition.x;
    return {x - 50.0f, x + 50.0f};
  }
  // A finger on the object itself; cells share their name, so a path would name the first.
  engine::TapResult TapObject(engine::GameObject& o) {
    // The object must have a screen point, as the result is dereferenced at once. A cell scrolled
    // out of view still has one; the tap there just comes back as not pressed.
    return engine::TapAt(game.world(), *engine::ScreenPointOf(o));
  }
};

TEST_F(ItemBarRow, ACellScrolledOutOfViewCannotBeTappedAndTheRowNeverShowsAGap) {
  Carry({1, 2, 6, 7, 8, 9, 11, 12, 13});  // 10 cells of 100 in a view of 580
  game.Frames(1);
  // Span measures from the middle of the view, so the right edge lies at half the width: 290 for a
  // view of 580.
  const float half = Row().ViewWidth() / 2.0f;
  engine::GameObject& last = Bar().Cells().back()->gameObject();
  EXPECT_FALSE(TapObject(last).pressed) << "the last cell lies outside the view";
  EXPECT_EQ(ItemState(13), State::GET_ITEM);

  // Ten cells take 1000, so the row can move by 1000 - 580 = 420. Eight taps are enough to get
  // there, and the equality below also shows that the row stops at its limit.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(game.Tap("UICanvas/Game/ItemObj/Arrows/Robj").pressed);
  game.Frames(1);
  EXPECT_FLOAT_EQ(Row().scroll(), Row().MaxScroll());
  EXPECT_FLOAT_EQ(Span(9).second, half) << "the last cell ends at the view's right edge";
  EXPECT_TRUE(TapObject(last).pressed);
  EXPECT_EQ(ItemState(13), State::SELECT_ITEM);
  EXPECT_FALSE(TapObject(Bar().Cells().front()->gameObject()).pressed) << "scrolled out";

  // Emptying the end of the row pulls the cells back so that no room opens after the last one.
  for (int item : {11, 12, 13}) game.SendToTag("ItemController", "DeleteItem", item);
  // Seven cells take 700 and still bring the arrows, so the view stays at 580 and the limit drops
  // from 420 to 700 - 580 = 120. The row has to move back to that, and a frame runs before it is
  // measured.
  game.Frames(1);
  ASSERT_EQ(Cells().size(), 7u);
  EXPECT_FLOAT_EQ(Row().scroll(), 120.0f);
  EXPECT_FLOAT_EQ(Span(6).second, half);
  for (int i = 1; i < 7; ++i) EXPECT_FLOAT_EQ(Span(i).first, Span(i - 1).second) << "cell " << i;
}

// ------------------------------------------------------------------ taps on cells

TEST_F(ItemPlay, TapsSelectThenZoomThenOnlySound) {
  // A tap takes a carried item to selected and a selected one to zoomed. Tapping the shovel's cell
  // also puts the leaf back to carried, because two items may not be selected together.
  Carry({Item::JEWEL_LEAF, Item::SCOPPU});
  TapCell(Item::JEWEL_LEAF);
  TapCell(Item::SCOPPU);
  EXPECT_EQ(ItemState(Item::JEWEL_LEAF), State::GET_ITEM) << "a new selection clears the old";
  EXPECT_FALSE(CellOf(Item::JEWEL_LEAF).FrameShown());
  EXPECT_TRUE(CellOf(Item::SCOPPU).FrameShown());
  EXPECT_EQ(ItemState(Item::SCOPPU), State::SELECT_ITEM);

  game.ClearMessages();
  TapCell(Item::SCOPPU);
  EXPECT_EQ(ItemState(Item::SCOPPU), State::ZOOM_ITEM);
  EXPECT_TRUE(CellOf(Item::SCOPPU).FrameShown());
  ASSERT_EQ(game.CountDelivered("DispZoomItemBoard"), 1);
  // The assertion above guarantees a match, so the iterator can be dereferenced below.
  const auto it = std::find_if(game.messages().begin(), game.messages().end(),
                               [](const auto& m) { return m.message == "DispZoomItemBoard"; });
  EXPECT_EQ(it->arg, ZoomItemInfo(Item::SCOPPU, Const::ZoomItemType::ZOOM_ITEM).Describe());

  game.ClearMessages();
  // The stored states are copied before the third tap, so that the comparison at the end shows
  // that tapping an item already zoomed leaves the save as it was.
  const std::string stored = game.store().GetString(Const::StoreKey::ItemInfo);
  TapCell(Item::SCOPPU);
  EXPECT_EQ(game.CountReaching("AudioMixerController", "PlaySystemButtonTapSound"), 1);
  EXPECT_EQ(game.CountDelivered("DispZoomItemBoard"), 0);
  EXPECT_EQ(game.store().GetString(Const::StoreKey::ItemInfo), stored);
}

TEST_F(ItemPlay, WithTheInputLockATapDoesNothingAtAll) {
  // Without the lock this tap would select the memo. The empty message list also rules out the tap
  // sound, which travels as a message too.
  State().onMoveLock = true;
  game.ClearMessages();
  TapCell(Item::MISSION_MEMO_CLOSE);
  EXPECT_EQ(ItemState(Item::MISSION_MEMO_CLOSE), State::GET_ITEM);
  EXPECT_FALSE(CellOf(Item::MISSION_MEMO_CLOSE).FrameShown());
  EXPECT_TRUE(game.messages().empty());
}

// ------------------------------------------------------------------ pickups and removals

TEST_F(ItemPlay, PickupSavesStateAndSlotsFlushesAndOpensTheBoard) {
  auto* sound = game.Object("UICanvas/ItemController").GetComponent<engine::AudioSource>();
  // The source is stopped first, so that isPlaying afterwards can come from the pickup alone.
  sound->Stop();
  const int flushes = game.store().FlushCount();
  game.ClearMessages();
  game.SendToTag("ItemController", "GetItem", Item::PICKEL);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(game.CountReaching("Room/RoomController", "UnDispGetItemObj"), 1);
  EXPECT_GT(game.store().FlushCount(), flushes);
  EXPECT_EQ(game.store().GetInt(Const::StoreKey::Item[1], -1), Item::PICKEL);
  // The stored string holds one digit per item at the index of its number, so the state of item 22
  // is read at position 22. The slots are stored apart from it, each under its own key.
  EXPECT_EQ(game.store().GetString(Const::StoreKey::ItemInfo)[Item::PICKEL], '1');
  game.Frames(1);
  EXPECT_TRUE(game.Shown(test::kZoomBoard));

  // Picking up silently: no sound, no room message, no board.
  game.Frames(20);
  // The board and sound of the first pickup are cleared away here, so that nothing checked after
  // the silent pickup can be left over from the loud one.
  game.SendToTag("UIController", "DispMenuButtonForZoomBoard");
  game.world().Destroy(&game.Object(test::kZoomBoard));
  sound->Stop();
  game.ClearMessages();
  game.SendToTag("ItemController", "GetAgainItem", Item::ROCK);
  game.Frames(1);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_EQ(game.CountDelivered("DispZoomItemBoard"), 0);
  EXPECT_EQ(game.CountReaching("Room/RoomController", "UnDispGetItemObj"), 0);
  EXPECT_EQ(Cells(), (std::vector<int>{Item::MISSION_MEMO_CLOSE, Item::PICKEL, Item::ROCK}));
}

TEST_F(ItemPlay, PickingUpACarriedItemAgainNeverDoublesIt) {
  // The shovel is selected before it is picked up again. The second pickup leaves it in slot 1,
  // adds no other slot and drops it from selected back to carried, which takes the frame off its
  // cell.
  Carry({Item::SCOPPU});
  TapCell(Item::SCOPPU);
  Carry({Item::SCOPPU});
  EXPECT_EQ(Slots(), (std::vector<int>{Item::MISSION_MEMO_CLOSE, Item::SCOPPU}));
  EXPECT_EQ(Cells(), Slots());
  EXPECT_EQ(ItemState(Item::SCOPPU), State::GET_ITEM);
  EXPECT_FALSE(CellOf(Item::SCOPPU).FrameShown());
}

TEST_F(ItemPlay, RemovalsGiveTheirStatesAndEmptyTheSlotInPlace) {
  const std::pair<const char*, int> removals[] = {{"PutItem", State::PUT_ITEM},
                                                  {"PutItem2", State::PUT_ITEM2},
                                                  {"DeleteItem", State::DELETE_ITEM}};
  for (const auto& [message, state] : removals) {
    // The delete at the end of the loop clears the second jewel as well, so that the next round's
    // pickups fill slots 1 and 2 again. Within a round the second jewel stays in slot 2: later
    // slots are not moved up, and the cells skip the gap.
    Carry({Item::JEWEL_1, Item::JEWEL_2});
    game.SendToTag("ItemController", message, Item::JEWEL_1);
    EXPECT_EQ(ItemState(Item::JEWEL_1), state) << message;
    EXPECT_EQ(State().itemTBL[1], Const::kEmptySlot) << message;
    EXPECT_EQ(game.store().GetInt(Const::StoreKey::Item[1], -1), Const::kEmptySlot) << message;
    EXPECT_EQ(Cells(), (std::vector<int>{Item::MISSION_MEMO_CLOSE, Item::JEWEL_2})) << message;
    game.SendToTag("ItemController", "DeleteItem", Item::JEWEL_2);
  }
  // An item not in the bar changes its state only.
  const auto slots = State().itemTBL;
  game.SendToTag("ItemController", "PutItem", Item::ROCK);
  EXPECT_EQ(ItemState(Item::ROCK), State::PUT_ITEM);
  EXPECT_EQ(State().itemTBL, slots);
}

TEST_F(ItemPlay, AFullBarStillCarriesTheItemWithoutACellAndSaysSo) {
  // The memo takes one of the 20 slots, so the loop adds items from number 0 upward until 19
  // others are carried.
  for (int item = 0; Bar().CarriedCount() < Const::kItemSlotCount; ++item)
    if (item != Item::MISSION_MEMO_CLOSE) Carry({item});
  const auto slots = State().itemTBL;
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 20u);
  // With no slot free the item still becomes carried, so here its state says more than the slots
  // and cells do. Code that looks for a carried item's slot has to allow for this.
  Carry({Item::KOSEKI_PERI});
  EXPECT_EQ(ItemState(Item::KOSEKI_PERI), State::GET_ITEM);
  EXPECT_EQ(State().itemTBL, slots);
  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(LogLines("the item bar is full: item 29"), 1);
}

TEST_F(ItemPlay, ItemNumbersOutsideTheGameAreLoggedOnceAndChangeNothing) {
  const std::string states = game.store().GetString(Const::StoreKey::ItemInfo);
  const auto slots = State().itemTBL;
  for (const char* message : {"GetItem", "GetAgainItem", "PutItem", "PutItem2", "DeleteItem"}) {
    for (int item : {-1, 30, 39, 40, 99}) {
      // The log is cleared for each pair of message and number, then the same message goes out
      // twice: one line for two sends shows that a repeat stays quiet. The number 30 is the first
      // past the last item, 29.
      game.ClearLog();
      game.SendToTag("ItemController", message, item);
      game.SendToTag("ItemController", message, item);
      EXPECT_EQ(LogLines(std::string(message) + ": " + std::to_string(item) + " is not"), 1)
          << message << " " << item;
    }
  }
  game.Frames(1);
  EXPECT_EQ(game.store().GetString(Const::StoreKey::ItemInfo), states);
  EXPECT_EQ(State().itemTBL, slots);
  EXPECT_EQ(Cells(), Slots());
  EXPECT_FALSE(game.Exists(test::kZoomBoard));
}

// ------------------------------------------------------------------ the shown bar

TEST_F(ItemPlay, BarShowsPicturesSizesAndColours) {
  Carry({Item::JEWEL_LEAF, Item::KOSEKI_PERI});
  EXPECT_EQ(CellOf(Item::JEWEL_LEAF).Picture(), "item_jewel_leaf");
  EXPECT_EQ(CellOf(Item::KOSEKI_PERI).Picture(), "item_empty") << "item 29 has no picture";
  engine::GameObject* picture = CellOf(Item::JEWEL_LEAF).gameObject().FindChild("ItemImage");
  EXPECT_EQ(picture->rect.size, glm::vec2(62, 72));

  auto& frame = *game.Object("UICanvas/Game/ItemObj/ItemFrameBG").GetComponent<engine::Image>();
  // The second colour is set first, so that the check of the first one cannot pass on a picture
  // that was left unchanged.
  game.SendToTag("ItemController", "SetItemFrameBGColorSecond");
  EXPECT_EQ(frame.m_Color, engine::Color::FromRGBA8(200, 180, 120, 255));
  game.SendToTag("ItemController", "SetItemFrameBGColor");
  EXPECT_EQ(frame.m_Color, engine::Color::FromRGBA8(40, 30, 20, 255));

  game.SendToTag("ItemController", "UnDispItemCellForScreenShot");
  // Hidden cells stay in the list Cells gives, so the same loop can check them both while hidden
  // and after they are shown again.
  for (ItemCell* cell : Bar().Cells()) EXPECT_FALSE(cell->gameObject().activeSelf());
  game.SendToTag("ItemController", "DispItemCellForScreenShot");
  for (ItemCell* cell : Bar().Cells()) EXPECT_TRUE(cell->gameObject().activeSelf());

  // While the bar is hidden, a removal still reaches its cell.
  game.SendToTag("ItemController", "SetActiveItemSlot", false);
  EXPECT_FALSE(game.Shown("UICanvas/Game/ItemObj"));
  game.SendToTag("ItemController", "DeleteItem", Item::JEWEL_LEAF);
  game.SendToTag("ItemController", "SetActiveItemSlot", true);
  EXPECT_EQ(Cells(), (std::vector<int>{Item::MISSION_MEMO_CLOSE, Item::KOSEKI_PERI}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ItemPlay, ItemPicturesElsewhereFollowTheItemTable) {
  engine::GameObject& boards = game.Object("UICanvas/Boards");
  auto shown = game.world().CreateObject("LeafPicture", &boards);
  auto* image = game.world().AddComponent<engine::Image>(*shown);
  // The object is inactive while the component is added, so that the item number is in place
  // before activation makes the component look up its picture.
  shown->SetActive(false);
  game.world().AddComponent<ItemImage>(*shown)->m_ItemNo = Const::Item::JEWEL_LEAF;
  shown->SetActive(true);
  EXPECT_EQ(image->m_Sprite, "item_jewel_leaf");

  // An item lying in the room is hidden from the start once it has been taken.
  Carry({Const::Item::ROCK});
  // The rock has been picked up and the pickel has not, so the first object must go inactive and
  // the second must stay. The item number is set after the component is added, so the result is
  // read once a frame has run.
  for (const auto& [item, stays] :
       {std::pair{Const::Item::ROCK, false}, std::pair{Const::Item::PICKEL, true}}) {
    auto lying = game.world().CreateObject("Lying" + std::to_string(item), &boards);
    game.world().AddComponent<AutoDispItemImage>(*lying)->m_ItemNo = item;
    game.Frames(1);
    EXPECT_EQ(lying->activeSelf(), stays) << item;
  }
}

}  // namespace
}  // namespace game
