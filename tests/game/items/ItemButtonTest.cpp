/*
 * Taps the areas of screen 100 and checks what a press gives, uses up, raises and sends on. The
 * fixture rebuilds the screen with chosen events, taps an area by name and reads the messages
 * since the last clear, so that a test can compare the whole sequence in order. A press that lands
 * and a press that has an effect are kept apart, since an area may take the tap and still do
 * nothing. Moves to screen 110 are checked by running the simulated clock.
 */
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/items/GetItemButton.h"
#include "tests/game/items/ItemPlay.h"

namespace game {
namespace {

namespace Item = Const::Item;
namespace State = Const::ItemInfo;
using test::kItemLayer;

class ItemButtons : public test::ItemPlay {
 protected:
  // Builds screen 100 afresh on the given events, with no board open.
  void Rebuild(const std::vector<int>& events = {}) {
    // The events are raised before the screen is built, so that the new areas start out with them.
    // Nothing here lowers an event, so those of an earlier call in the same test stay raised.
    for (int e : events) State().eventInfo[static_cast<std::size_t>(e)] = true;
    if (engine::GameObject* board = game.world().FindWithTag("ZoomItemBoard"))
      game.world().Destroy(board);
    game.SendToTag("PanelWall", "OnScreenButton", 100);
    game.Frames(1);
    // Clearing comes last, so that the messages of the rebuild itself stay out of Sent.
    game.ClearMessages();
  }
  // True means that an area took the press, not that anything came of it.
  bool Tap(const std::string& area) { return game.Tap(kItemLayer + area).pressed; }
  GetItemButton& Area(const std::string& name) {
    return *game.Object(kItemLayer + name).GetComponent<GetItemButton>();
  }
  // Carries the item and selects it.
  void Select(int item) {
    // Picking the item up first brings one that is already selected back to carried, so that the
    // single tap selects it. Without that, a second Select of the same item would zoom it.
    Carry({item});
    TapCell(item);
    ASSERT_EQ(ItemState(item), State::SELECT_ITEM);
    game.ClearMessages();
  }
  // What the tap sent on, in order: the messages since the last clear, without the tap itself,
  // the bar's own messages to its cells and the boards' to themselves.
  std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& m : game.messages()) {
      // Three kinds are recognised by the receiver's path and two by the message's name.
      // GetAgainItem is dropped while GetItem is kept, so a silent pickup does not show in the
      // list but one made by a button does.
      const bool own = m.receiver.find("/ItemCell") != std::string::npos ||
                       m.receiver.find("ItemBoards/") != std::string::npos ||
                       m.receiver.find("ScreenLayers/") != std::string::npos ||
                       m.message == "GetAgainItem" || m.message == "UnDispMenuButtonForZoomBoard";
      if (!own) names.push_back(m.message + (m.arg.empty() ? "" : " " + m.arg));
    }
    return names;
  }
  using Names = std::vector<std::string>;
};

// ------------------------------------------------------------------ GetItemButton

TEST_F(ItemButtons, GetItemButtonOnATakenItemDoesNothing) {
  for (int state : {State::GET_ITEM, State::SELECT_ITEM, State::PUT_ITEM, State::DELETE_ITEM}) {
    Rebuild();
    // The state is written after the rebuild, so the button has to look it up at the tap rather
    // than when it is built.
    ItemState(Item::JEWEL_LEAF) = state;
    EXPECT_TRUE(Tap("GetLeaf"));
    EXPECT_EQ(Sent(), Names{}) << "state " << state;
    EXPECT_EQ(ItemState(Item::JEWEL_LEAF), state);
  }
}

TEST_F(ItemButtons, GetItemButtonGivesRaisesItsEventAndStopsTakingTaps) {
  Rebuild();
  EXPECT_TRUE(Tap("GetLeaf"));
  EXPECT_EQ(Sent(), (Names{"GetItem 2", "UnDispGetItemObj 2", "DispZoomItemBoard item=2 zoom=0"}));
  EXPECT_TRUE(State().eventInfo[30]);
  EXPECT_FALSE(Area("GetLeaf").accepting());
  // Built again with its event raised, it takes no taps from the start.
  Rebuild();
  // The raised event is what shuts the area. A taken item alone does not: in the test above the
  // area still takes the press and then does nothing.
  EXPECT_FALSE(Area("GetLeaf").accepting());
  EXPECT_FALSE(Tap("GetLeaf"));
}

TEST_F(ItemButtons, GetItemButtonInExchangeConsumesTheSelectedItemAfterGiving) {
  Rebuild();
  Carry({Item::JEWEL_1});
  EXPECT_TRUE(Tap("TradeForPickel"));
  EXPECT_EQ(Sent(), Names{}) << "the shovel is not selected";

  Carry({Item::SCOPPU, Item::JEWEL_3});
  Select(Item::SCOPPU);
  EXPECT_TRUE(Tap("TradeForPickel"));
  // The pickel is given while the shovel still holds slot 2, so it goes into slot 4, behind the
  // third jewel. Deleting first would free slot 2 and could change the order of the cells checked
  // below.
  EXPECT_EQ(Sent(), (Names{"GetItem 22", "UnDispGetItemObj 22", "DispZoomItemBoard item=22 zoom=0",
                           "DeleteItem 15", "OpenCrate"}));
  EXPECT_EQ(Cells(), (std::vector<int>{Item::MISSION_MEMO_CLOSE, Item::JEWEL_1, Item::JEWEL_3,
                                       Item::PICKEL}));
  EXPECT_EQ(ItemState(Item::SCOPPU), State::DELETE_ITEM);

  // The move waits 1 s on the simulated clock.
  game.Advance(59.0f / 60.0f);
  // A frame is 1/60 s, so 59 of them fall one short of the delay and the next one completes it.
  EXPECT_EQ(State().nowScreenNo, 100);
  game.Frames(1);
  EXPECT_EQ(State().nowScreenNo, 110);
}

struct ConditionCase {
  std::vector<int> events;
  bool gives;
};

class GetItemConditions : public ItemButtons,
                          public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(GetItemConditions, RockNeedsEvent31AndIsRefusedWhile32) {
  Rebuild(GetParam().events);
  EXPECT_TRUE(Tap("AfterEvent"));
  EXPECT_EQ(ItemState(Item::ROCK), GetParam().gives ? State::GET_ITEM : State::NO_ITEM);
}

// These are all four combinations of the two events. Event 31 must be raised and 32 must not, so
// {31} alone gives the rock and {31, 32} is refused.
INSTANTIATE_TEST_SUITE_P(Events, GetItemConditions,
                         ::testing::Values(ConditionCase{{}, false}, ConditionCase{{31}, true},
                                           ConditionCase{{32}, false},
                                           ConditionCase{{31, 32}, false}));

TEST_F(ItemButtons, GetItemButtonUnderTheInputLockDoesNothing) {
  // Event 31 alone lets this area give the rock, so the refusal below is down to the lock.
  Rebuild({31});
  State().onMoveLock = true;
  EXPECT_TRUE(Tap("AfterEvent"));
  EXPECT_EQ(ItemState(Item::ROCK), State::NO_ITEM);
  EXPECT_EQ(Sent(), Names{});
}

TEST_F(ItemButtons, DelayedAndEventConditionedEnabling) {
  Rebuild();
  EXPECT_FALSE(Area("Delayed").accepting());
  EXPECT_FALSE(Area("EventEnabled").accepting());
  EXPECT_FALSE(Tap("Delayed")) << "the finger goes through";
  // The rebuild has already run one frame, so these 118 bring the total to 119, one short of the
  // 120 that make 2 s. The two frames after the check take it past the delay.
  game.Advance(2.0f - 2.0f / 60.0f);
  EXPECT_FALSE(Area("Delayed").accepting());
  game.Frames(2);
  EXPECT_TRUE(Area("Delayed").accepting());
  EXPECT_TRUE(Area("EventEnabled").accepting()) << "the delay still takes effect";

  // With its enabling event raised the area takes taps at once, delay or not.
  Rebuild({33});
  EXPECT_TRUE(Area("EventEnabled").accepting());
  EXPECT_TRUE(Tap("EventEnabled"));
  EXPECT_EQ(ItemState(Item::KOSEKI_PERI), State::GET_ITEM);
}

// ------------------------------------------------------------------ UseItemButton

TEST_F(ItemButtons, UseItemButtonUsesTheSelectedItem) {
  Rebuild();
  EXPECT_TRUE(Tap("UseSpanner"));
  EXPECT_EQ(Sent(), Names{"PlayLockKeySound"}) << "not selected: the lock sound";

  Select(Item::BOLT_SUPANA);
  EXPECT_TRUE(Tap("UseSpanner"));
  // The order matters: the sound comes first, then the spanner is used up, then the area's own
  // message goes out.
  EXPECT_EQ(Sent(), (Names{"PlayBoltSound", "DeleteItem 17", "LoosenBolt"}));
  EXPECT_EQ(ItemState(Item::BOLT_SUPANA), State::DELETE_ITEM);
  EXPECT_TRUE(State().eventInfo[34]);
  game.Advance(0.5f);
  EXPECT_EQ(State().nowScreenNo, 110);
}

TEST_F(ItemButtons, UseItemButtonIsSilentOnceItsEventIsRaised) {
  Rebuild({34, 35});
  Select(Item::BOLT_SUPANA);
  EXPECT_TRUE(Tap("UseSpanner"));
  Select(Item::KOSEKI);
  EXPECT_TRUE(Tap("UseOre"));
  EXPECT_EQ(Sent(), Names{});
  EXPECT_EQ(ItemState(Item::KOSEKI), State::SELECT_ITEM);
  // The spanner is back to carried because selecting the ore cleared its selection. Had its area
  // reacted, it would be in the deleted state.
  EXPECT_EQ(ItemState(Item::BOLT_SUPANA), State::GET_ITEM);
}

// ------------------------------------------------------------------ SetItemButton

TEST_F(ItemButtons, SetItemButtonPlacesTheItemAndMovesInACinema) {
  Rebuild();
  Carry({Item::JEWEL_1});
  EXPECT_TRUE(Tap("PlaceJewel"));
  EXPECT_EQ(Sent(), Names{}) << "not selected";

  Select(Item::JEWEL_1);
  EXPECT_TRUE(Tap("PlaceJewel"));
  EXPECT_EQ(Sent(), (Names{"DeleteItem 6", "PlaySetJewelSound", "DispSetItemObj 36", "StartCinema",
                           "UnDispMoveButton", "SetActiveItemSlot false", "UnDispMoveButton"}));
  EXPECT_TRUE(State().eventInfo[36]);
  // The move waits 1.5 s, which is 90 frames: 89 pass here with the screen unchanged and the next
  // one brings the move.
  game.Advance(1.5f - 1.0f / 60.0f);
  EXPECT_EQ(State().nowScreenNo, 100);
  game.Frames(1);
  EXPECT_EQ(State().nowScreenNo, 110);
}

TEST_F(ItemButtons, SetItemButtonWithEventZeroOrItsEventRaisedNeverReacts) {
  Rebuild({36});
  Select(Item::JEWEL_3);
  EXPECT_TRUE(Tap("NoEvent"));
  Select(Item::JEWEL_1);
  EXPECT_TRUE(Tap("PlaceJewel"));
  EXPECT_EQ(Sent(), Names{});
  // A press on the area with event zero must not raise entry 0, and the jewel selected for it must
  // not be used up.
  EXPECT_FALSE(State().eventInfo[0]);
  EXPECT_EQ(ItemState(Item::JEWEL_3), State::GET_ITEM);
  EXPECT_EQ(ItemState(Item::JEWEL_1), State::SELECT_ITEM);
}

TEST_F(ItemButtons, ChangingAnItemKeepsItsSlotAndCellThroughARelaunch) {
  Rebuild();
  Carry({Item::JEWEL_1});
  // The jewel to be heated goes into slot 2 with another placed behind it. A change done as a
  // removal and a new pickup at the end would give a different order, so the expected list shows
  // that the slot is kept.
  Select(Item::JEWEL_2);
  Carry({Item::JEWEL_3});
  EXPECT_TRUE(Tap("HeatJewel"));
  const std::vector<int> expected{Item::MISSION_MEMO_CLOSE, Item::JEWEL_1, Item::JEWEL_2_HEAT,
                                  Item::JEWEL_3};
  EXPECT_EQ(Cells(), expected);
  EXPECT_EQ(Slots(), expected);
  EXPECT_EQ(ItemState(Item::JEWEL_2), State::DELETE_ITEM);
  EXPECT_EQ(ItemState(Item::JEWEL_2_HEAT), State::GET_ITEM);
  EXPECT_EQ(CellOf(Item::JEWEL_2_HEAT).Picture(), "item_jewel_2_heat");
  EXPECT_FALSE(CellOf(Item::JEWEL_2_HEAT).FrameShown());
  EXPECT_TRUE(State().eventInfo[37]);

  // The relaunch makes the game rebuild the bar from the store, so the checks after it cover the
  // saved slots and states.
  game.Relaunch();
  game.ToTitle();
  game.ContinueGame();
  EXPECT_EQ(Cells(), expected);
  EXPECT_EQ(Slots(), expected);
  EXPECT_EQ(ItemState(Item::JEWEL_2_HEAT), State::GET_ITEM);
}

// ------------------------------------------------------------------ UseKeyButton

TEST_F(ItemButtons, UseKeyButtonWithoutTheKeyOnlyPlaysTheLockSound) {
  Rebuild();
  // The key is carried but not selected, and that is not enough to open the lock.
  Carry({Item::ATTACHE_CASE_KEY});
  EXPECT_TRUE(Tap("CaseLock"));
  EXPECT_EQ(Sent(), Names{"PlayLockKeySound"});
  EXPECT_FALSE(State().eventInfo[38]);
  EXPECT_EQ(ItemState(Item::ATTACHE_CASE_KEY), State::GET_ITEM);
}

TEST_F(ItemButtons, UseKeyButtonUnlocksWithTheSelectedKey) {
  Rebuild();
  Select(Item::ATTACHE_CASE_KEY);
  EXPECT_TRUE(Tap("CaseLock"));
  EXPECT_TRUE(State().eventInfo[38]);
  EXPECT_EQ(ItemState(Item::ATTACHE_CASE_KEY), State::DELETE_ITEM);
  EXPECT_EQ(Sent(), (Names{"PlayUnlockKeySound", "DeleteItem 1", "OpenCase", "StartCinema",
                           "UnDispMoveButton", "SetActiveItemSlot false", "OnScreenButton 110",
                           "DispLockImage false"}));
  // The order to move goes out within the tap itself, so one frame is enough here, unlike the
  // delayed moves above.
  game.Frames(1);
  EXPECT_EQ(State().nowScreenNo, 110);
}

}  // namespace
}  // namespace game
