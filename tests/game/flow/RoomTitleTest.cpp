#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "game/core/Const.h"
#include "tests/game/flow/GameDriver.h"

// The room's own title scene (content/), checked for what it must be wired with: the ad
// controller's components, so that a hint offer plays a video, and the item bar where the
// zoom boards leave it in view.
namespace game {
namespace {

using test::DriverOptions;
using test::GameDriver;

const std::string kBar = "UICanvas/Game/ItemBar";
const std::string kCells = kBar + "/ItemObj/ItemScrollView/Content";

struct RoomTitle {
  std::shared_ptr<engine::SimulatedAdNetwork> ads = std::make_shared<engine::SimulatedAdNetwork>();
  GameDriver game;
  explicit RoomTitle(int width = 1080, int height = 1920)
      : game(DriverOptions{.content = ESCAPE_CONTENT_DIR,
                           .screenWidth = width,
                           .screenHeight = height,
                           .ads = ads}) {
    game.ToTitle();
    game.StartNewGame();
  }
};

TEST(RoomTitle, ConfirmingTheHintOfferPlaysAVideoThenOpensTheHint) {
  RoomTitle room;
  GameDriver& game = room.game;
  EXPECT_TRUE(room.ads->bannerShown());
  ASSERT_TRUE(room.ads->rewardedVideoLoaded());
  ASSERT_TRUE(game.Tap("UICanvas/Game/MenuButtonGroup/Menu/HintButton").pressed);
  game.Advance(0.25f);
  ASSERT_TRUE(game.Exists("UICanvas/Boards/WatchAdsBoard"));
  ASSERT_TRUE(game.Tap("UICanvas/Boards/WatchAdsBoard/CheckButton").pressed);
  game.Advance(0.25f);
  EXPECT_EQ(room.ads->showing(), engine::SimulatedAdNetwork::Showing::RewardedVideo);
  EXPECT_FALSE(game.Exists("UICanvas/Boards/ErrorAdsBoard"));
  EXPECT_FALSE(room.ads->bannerShown());
  game.ClearMessages();
  game.Advance(room.ads->secondsLeft() + 0.1f);
  EXPECT_EQ(game.CountReaching("UICanvas/UIController", "DispHintBoard"), 1);
  game.Advance(0.6f);  // a new banner is asked for as the video closes
  EXPECT_TRUE(room.ads->bannerShown());
}

TEST(RoomTitle, TheItemBarStaysInViewOverAZoomBoardAndMovesWithTheScreenShape) {
  RoomTitle room;
  GameDriver& game = room.game;
  engine::GameObject& cells = game.Object(kCells);
  ASSERT_EQ(cells.children().size(), 1u);  // the mission memo of a new game
  const std::string memo = cells.children()[0]->Path();
  ASSERT_TRUE(game.Tap(memo).pressed);
  game.Advance(0.3f);
  ASSERT_TRUE(game.Tap(memo).pressed);
  game.Advance(0.5f);
  EXPECT_EQ(game.state().itemInfo[Const::Item::MISSION_MEMO_CLOSE], Const::ItemInfo::ZOOM_ITEM);
  EXPECT_FALSE(game.Shown("UICanvas/Game/GameButtonGroup"));
  EXPECT_TRUE(game.Shown(kBar + "/ItemObj"));
  // ... and takes taps there, as combining needs.
  const engine::TapResult again = game.Tap(memo);
  ASSERT_NE(again.button, nullptr);
  EXPECT_EQ(&again.button->gameObject(), cells.children()[0].get());

  // The title's item object is the bar: the tall screen's layout moves it.
  RoomTitle tall(1170, 2532);
  EXPECT_EQ(tall.game.Object(kBar).localPosition.y, -428.0f);
}

}  // namespace
}  // namespace game
