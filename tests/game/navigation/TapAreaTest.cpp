/*
 * Taps areas on built screens and checks which screen follows and which messages arrive. The first
 * part plays the real room through InPlay; the rest uses a small fixture whose screen 100 holds
 * one area for each behaviour. Conditions are read when a screen's layer is built, so the tests
 * set events and items first, rebuild the screen, then tap. Message counts start again at
 * ClearMessages, which keeps the traffic of the rebuild out of the results.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/core/Const.h"
#include "game/navigation/ScreenButtons.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

namespace State = Const::ItemInfo;

// ------------------------------------------------------------------ the real room

class RoomTapArea : public test::InPlay {};

// Event 86 alone does not wake an area on a layer that already stands. The second tap is still
// dead, and only the GoTo that builds screen 100 again lets the third one reach 120.
TEST_F(RoomTapArea, ShowcaseOpensOnlyOnceTheCounterWasSeenAndTheWallIsBuiltAgain) {
  const engine::TapResult before = TapArea("ToShowcase");
  EXPECT_FALSE(before.pressed) << "the finger goes through a dead area";
  game.Frames(1);
  EXPECT_EQ(State().nowScreenNo, 100);

  // Whether it can be tapped is settled when the layer is built.
  SetEvent(86);
  EXPECT_FALSE(TapArea("ToShowcase").pressed);

  GoTo(100);
  TapAreaAndSettle("ToShowcase");
  EXPECT_EQ(State().nowScreenNo, 120);
}

class DeskDrawer : public test::InPlay, public ::testing::WithParamInterface<int> {};

// The area takes the tap in all five item states, but only SELECT_ITEM leads from 410 to 411. In
// the other states the press succeeds and no OnScreenButton reaches the panel wall.
TEST_P(DeskDrawer, OpensOnlyWhileTheMissionMemoIsSelected) {
  GoTo(400);
  TapAreaAndSettle("ToDesk");
  State().itemInfo[Const::Item::MISSION_MEMO_CLOSE] = GetParam();
  // Getting to the desk sends OnScreenButton as well, so the log is emptied to leave only what the
  // drawer tap causes.
  game.ClearMessages();
  EXPECT_TRUE(TapArea("ToDeskDrawer").pressed);
  game.Frames(1);
  const bool opens = GetParam() == State::SELECT_ITEM;
  EXPECT_EQ(State().nowScreenNo, opens ? 411 : 410);
  EXPECT_EQ(game.CountReaching("UICanvas/PanelWall", "OnScreenButton"), opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(MemoStates, DeskDrawer,
                         ::testing::Values(State::NO_ITEM, State::GET_ITEM, State::SELECT_ITEM,
                                           State::ZOOM_ITEM, State::PUT_ITEM));

// ------------------------------------------------------------------ the shell's test areas

// The shell's screen 100 jumps into place, so its areas can be tapped right after it is built.
class ShellTapArea : public ::testing::Test {
 protected:
  ShellTapArea() : game(test::DriverOptions{.content = ESCAPE_TEST_FIXTURES "/game/shell"}) {}

  // The fatal assertions stop a test here if the new game does not come to rest on screen 100,
  // because the paths and expected numbers below depend on it.
  void SetUp() override {
    game.ToTitle();
    game.SendToTag("UIController", "StartNewGame");
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(game.state().nowScreenNo, 100);
  }
  // Sets the conditions, builds screen 100 afresh, and taps the area.
  int Tap(const std::string& area, const std::vector<int>& events, int selectedItem = -1) {
    GameState& gs = game.state();
    gs.eventInfo.fill(false);
    for (const int e : events) gs.eventInfo[static_cast<std::size_t>(e)] = true;
    gs.itemInfo.fill(State::GET_ITEM);
    if (selectedItem >= 0) gs.itemInfo[static_cast<std::size_t>(selectedItem)] = State::SELECT_ITEM;
    // The rebuild must follow the state changes above, or the areas would keep the conditions of
    // the previous layer.
    game.SendToTag("PanelWall", "OnScreenButton", 100);
    game.Frames(1);
    // Messages sent while the layer was built are dropped here, so later counts concern this tap
    // and what follows it.
    game.ClearMessages();
    game.Tap("UICanvas/PanelWall/ScreenLayers/Screen100/" + area);
    return game.state().nowScreenNo;
  }

  test::GameDriver game;
};

struct SwitchCase {
  std::vector<int> events;
  int selectedItem;
  int target;
};

// GoogleTest finds this by argument lookup and uses it to describe a failing case, for example
// "events { 1 3 } item -1 -> 113".
void PrintTo(const SwitchCase& c, std::ostream* out) {
  *out << "events {";
  for (const int e : c.events) *out << " " << e;
  *out << " } item " << c.selectedItem << " -> " << c.target;
}

class ShellSwitches : public ShellTapArea, public ::testing::WithParamInterface<SwitchCase> {};

// Event 3 leads to 113 and beats event 2 (112), which beats event 1 (111), which beats item 5
// (114); with none of them the area leads to 110. So events 1 and 2 together give 112, and item 5
// counts only when no event matches.
TEST_P(ShellSwitches, FirstMatchWinsFromTheThirdEventDownToTheItem) {
  EXPECT_EQ(Tap("Switches", GetParam().events, GetParam().selectedItem), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Priorities, ShellSwitches,
                         ::testing::Values(SwitchCase{{}, -1, 110}, SwitchCase{{}, 5, 114},
                                           SwitchCase{{}, 6, 110}, SwitchCase{{1}, -1, 111},
                                           SwitchCase{{1}, 5, 111}, SwitchCase{{2}, 5, 112},
                                           SwitchCase{{1, 2}, -1, 112}, SwitchCase{{3}, -1, 113},
                                           SwitchCase{{1, 3}, -1, 113},
                                           SwitchCase{{1, 2, 3}, 5, 113}));

// One selected item, number 6, unlocks both effects of the area: the move to 110 and a single
// OpenDrawer. The zero counts show that a refused tap does not send the message without moving.
TEST_F(ShellTapArea, ItemAreaNeitherMovesNorSendsUntilItsItemIsSelected) {
  EXPECT_EQ(Tap("NeedsItem", {}), 100);
  EXPECT_EQ(game.CountReaching("Room/RoomController", "OpenDrawer"), 0);
  EXPECT_EQ(Tap("NeedsItem", {}, 5), 100) << "another selected item does not count";
  EXPECT_EQ(game.CountReaching("Room/RoomController", "OpenDrawer"), 0);

  EXPECT_EQ(Tap("NeedsItem", {}, 6), 110);
  EXPECT_EQ(game.CountReaching("Room/RoomController", "OpenDrawer"), 1);
}

// Both areas watch event 4 in opposite senses, so each is tried with the event clear and set; 100
// stands for a dead area and 110 for a live one.
TEST_F(ShellTapArea, EventGatesCloseAndOpenAnArea) {
  EXPECT_EQ(Tap("DeadAfterEvent", {}), 110);
  EXPECT_EQ(Tap("DeadAfterEvent", {4}), 100);
  EXPECT_EQ(Tap("LiveAfterEvent", {}), 100);
  EXPECT_EQ(Tap("LiveAfterEvent", {4}), 110);
}

TEST_F(ShellTapArea, TheLastTappabilitySwitchDecides) {
  // Enable-on-5 and disable-on-6 are overridden by the between-7-and-8 switch after them.
  EXPECT_EQ(Tap("LayeredTappability", {5}), 100);
  // Event 6 would disable the area, yet 7 is set and 8 is not, so the last switch keeps it live.
  // In the next case event 8 ends that span, and the enabling event 5 cannot bring the area back.
  EXPECT_EQ(Tap("LayeredTappability", {7, 6}), 110);
  EXPECT_EQ(Tap("LayeredTappability", {5, 7, 8}), 100);
}

// ------------------------------------------------------------------ message buttons, back area

TEST_F(ShellTapArea, OneUseMessageButtonSendsOncePerLayer) {
  // Tap clears the messages on every call, so this is the count since the last rebuild and not a
  // running total. That is why the new layer also ends at 1.
  const auto rings = [&] { return game.CountReaching("Room/RoomController", "RingBell"); };
  Tap("OneShot", {});
  game.Tap("UICanvas/PanelWall/ScreenLayers/Screen100/OneShot");
  // A full second passes to show that the button is used up for good on this layer, not merely
  // resting.
  game.Advance(1.0f);
  game.Tap("UICanvas/PanelWall/ScreenLayers/Screen100/OneShot");
  EXPECT_EQ(rings(), 1);
  Tap("OneShot", {});  // a new layer, a new use
  EXPECT_EQ(rings(), 1);
}

TEST_F(ShellTapArea, IntervalMessageButtonRestsBetweenSendsAndEventsGateIt) {
  const std::string knocker = "UICanvas/PanelWall/ScreenLayers/Screen100/Knocker";
  const auto knocks = [&] { return game.CountReaching("Room/RoomController", "Knock"); };
  Tap("Knocker", {});
  EXPECT_EQ(knocks(), 1);
  game.Tap(knocker);
  // The taps at frame 0 and frame 29 are both refused, yet the one at frame 30 is accepted: a
  // refused tap does not start the rest again.
  game.Frames(29);
  game.Tap(knocker);
  EXPECT_EQ(knocks(), 1);
  game.Frames(1);  // 0.5 s
  game.Tap(knocker);
  EXPECT_EQ(knocks(), 2);

  // The two buttons are gated in opposite ways: event 9 silences Knocker, while Lever stays silent
  // until event 10 is set.
  Tap("Knocker", {9});
  EXPECT_EQ(knocks(), 0) << "silent once its event is set";
  Tap("Lever", {});
  EXPECT_EQ(game.CountReaching("Room/RoomController", "Pull"), 0);
  Tap("Lever", {10});
  EXPECT_EQ(game.CountReaching("Room/RoomController", "Pull"), 1);
}

TEST_F(ShellTapArea, BackAreaFollowsItsEventAndIgnoresTheLock) {
  EXPECT_EQ(Tap("Hole", {}), 110);
  EXPECT_EQ(Tap("Hole", {11}), 112);
  // The steps of Tap are written out here because the lock has to be set between building the
  // layer and tapping. Event 11 is still set from the call above and must be cleared to get 110
  // again.
  game.state().eventInfo[11] = false;
  game.SendToTag("PanelWall", "OnScreenButton", 100);
  game.Frames(1);
  game.state().onMoveLock = true;
  game.Tap("UICanvas/PanelWall/ScreenLayers/Screen100/Hole");
  EXPECT_EQ(game.state().nowScreenNo, 110);

  // The tap has just left for 110, so screen 100 is built again before its objects are looked up.
  game.SendToTag("PanelWall", "OnScreenButton", 100);
  game.Frames(1);
  const std::string hole = "UICanvas/PanelWall/ScreenLayers/Screen100/Hole";
  // Hiding has to reach the area's own image and that of its Image child, and unhiding has to
  // bring back both.
  game.world().Send(&game.Object(hole), "HideButton");
  EXPECT_FALSE(game.Object(hole).GetComponent<engine::Image>()->enabled());
  EXPECT_FALSE(game.Object(hole + "/Image").GetComponent<engine::Image>()->enabled());
  game.world().Send(&game.Object(hole), "UnHideButton");
  EXPECT_TRUE(game.Object(hole).GetComponent<engine::Image>()->enabled());
  EXPECT_TRUE(game.Object(hole + "/Image").GetComponent<engine::Image>()->enabled());
}

TEST_F(ShellTapArea, DeveloperSwitchShowsEveryTapAreaAlsoOnLaterLayers) {
  // The area is looked up on every call, so after a rebuild the value comes from the new layer.
  const auto alpha = [&](const char* area) {
    return game.Object(std::string("UICanvas/PanelWall/ScreenLayers/Screen100/") + area)
        .GetComponent<engine::Image>()
        ->m_Color.a;
  };
  EXPECT_EQ(alpha("Switches"), 0.0f);
  engine::GameObject* developer = game.world().CreateObject("DeveloperSwitch").get();
  // The switch sits on an object outside the screen layers, so it outlives the rebuild below.
  game.world().AddComponent<DispButtonAreaButton>(*developer);
  game.world().Send(developer, "OnDispButtonAreaButton");
  EXPECT_FLOAT_EQ(alpha("Switches"), 150.0f / 255.0f);
  EXPECT_FLOAT_EQ(alpha("NeedsItem"), 150.0f / 255.0f);
  // Event 4 keeps this area dead, so the tap leaves the player on screen 100, where the other
  // areas can still be read.
  Tap("DeadAfterEvent", {4});  // rebuilt: the new areas come up visible
  EXPECT_FLOAT_EQ(alpha("Switches"), 150.0f / 255.0f);
  game.world().Send(developer, "OnDispButtonAreaButton");
  EXPECT_EQ(alpha("Switches"), 0.0f);
}

}  // namespace
}  // namespace game
