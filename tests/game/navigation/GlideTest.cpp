#include <gtest/gtest.h>

#include <string>

#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

using test::kBackButton;
using test::kLeftButton;
using test::kRightButton;
using test::kScreenLayers;

constexpr int kGlideFrames = 48;  // 0.8 s

class Glide : public test::InPlay {};

TEST_F(Glide, LocksInputUntilTheFrameItsTimeIsUp) {
  ASSERT_TRUE(TapArea("ToCounter").pressed);
  game.Frames(1);  // the arrival of screen 110
  EXPECT_TRUE(State().onMoveLock);
  EXPECT_FALSE(game.Shown(kLeftButton));
  EXPECT_FALSE(game.Shown(kRightButton));
  EXPECT_FALSE(game.Shown(kBackButton));

  game.Frames(kGlideFrames - 1);
  EXPECT_TRUE(State().onMoveLock);
  EXPECT_FALSE(game.Shown(kBackButton));
  EXPECT_FALSE(CameraAtView(110));

  game.Frames(1);
  EXPECT_FALSE(State().onMoveLock);
  EXPECT_TRUE(CameraAtView(110));
  EXPECT_TRUE(game.Shown(kBackButton));
  EXPECT_FALSE(game.Shown(kLeftButton));
  EXPECT_FALSE(game.Shown(kRightButton));
}

TEST_F(Glide, IgnoresPanelButtonsTapAreasAndTheMenuWhileItRuns) {
  const std::string menuButton = "UICanvas/Game/MenuButtonGroup/Menu/MenuButton";
  ASSERT_TRUE(game.Tap(kRightButton).pressed);
  game.Frames(1);
  ASSERT_EQ(State().nowScreenNo, 200);
  ASSERT_EQ(Panel().m_MoveButtonInfo.leftNo, 100);
  game.ClearMessages();

  // The tap area is on screen and takes the finger, but the lock makes it do nothing.
  EXPECT_TRUE(TapArea("ToBookshelf").pressed);
  EXPECT_TRUE(game.Tap(menuButton).pressed);
  // The panel's handlers as its hidden buttons would call them.
  game.SendToTag("PanelWall", "OnLeftButton");
  game.SendToTag("PanelWall", "OnRightButton");
  game.Frames(5);
  EXPECT_EQ(State().nowScreenNo, 200);
  EXPECT_EQ(game.CountReaching("UICanvas/PanelWall", "OnScreenButton"), 0);
  EXPECT_EQ(game.CountDelivered("DispMenuBoard"), 0);
  EXPECT_TRUE(game.Exists(kScreenLayers + "/Screen200"));

  ASSERT_TRUE(game.Settle());
  ASSERT_TRUE(TapArea("ToBookshelf").pressed);
  game.Frames(1);
  ASSERT_EQ(State().nowScreenNo, 210);
  game.SendToTag("PanelWall", "OnBackButton");
  game.Frames(5);
  EXPECT_EQ(State().nowScreenNo, 210);

  ASSERT_TRUE(game.Settle());
  EXPECT_TRUE(game.Tap(menuButton).pressed);
  EXPECT_EQ(game.CountDelivered("DispMenuBoard"), 1);
  // The menu board covers the panel until it is closed.
  ASSERT_TRUE(game.Tap("UICanvas/Boards/MenuBoard/CloseButton").pressed);
  game.Advance(0.25f);
  TapAndSettle(kBackButton);
  EXPECT_EQ(State().nowScreenNo, 200);
}

TEST_F(Glide, ScriptedScreenChangeLoadsAtOnceAndCutsTheGlideShort) {
  ASSERT_TRUE(game.Tap(kRightButton).pressed);
  game.Frames(10);
  ASSERT_TRUE(State().onMoveLock);
  game.ClearMessages();

  game.SendToTag("PanelWall", "OnScreenButton", 110);
  EXPECT_EQ(State().nowScreenNo, 110);
  EXPECT_EQ(State().beforeScreenNo, 200);
  EXPECT_TRUE(game.Exists(kScreenLayers + "/Screen110"));
  EXPECT_FALSE(game.Exists(kScreenLayers + "/Screen200"));

  ASSERT_TRUE(game.Settle());
  // Only the new screen's move ended: the cut glide ran none of its end steps.
  EXPECT_EQ(game.CountDelivered("DispMoveButton"), 1);
  EXPECT_TRUE(CameraAtView(110));
  EXPECT_TRUE(State().eventInfo[86]);
  EXPECT_TRUE(game.Shown(kBackButton));
}

TEST_F(Glide, AuthoredDurationAndALockThatOutlivesAScreenWithoutButtons) {
  GoTo(400);
  ASSERT_TRUE(TapArea("ToHatch").pressed);
  game.Frames(1);  // the arrival of the cinema screen 500, authored to glide for 1.5 s
  game.Frames(89);
  EXPECT_FALSE(CameraAtView(500));
  game.Frames(1);
  EXPECT_TRUE(CameraAtView(500));
  // Its move has ended, but without a panel target nothing may be tapped.
  EXPECT_TRUE(State().onMoveLock);
  game.Frames(58);
  EXPECT_TRUE(State().onMoveLock);
  EXPECT_EQ(State().nowScreenNo, 500);
}

}  // namespace
}  // namespace game
