#include <gtest/gtest.h>

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldPose.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;

constexpr std::array<int, 5> kJewelEvents{64, 65, 66, 67, 79};

class EscapeStepsTest : public ::testing::Test {
 protected:
  EscapeStepsTest() {
    room.Frames(1);
    for (int n = 1; n <= 5; ++n) Jewel(n)->SetActive(false);
  }
  engine::GameObject* Jewel(int n) {
    return room.Find("NoBakeStaticObj/set_board_jewel" + std::to_string(n));
  }
  // Jewel n goes in as its sender does it: the event first, then the step.
  void PutJewel(int n) {
    room.state().eventInfo[kJewelEvents[static_cast<std::size_t>(n - 1)]] = true;
    room.Send("", "SetBoardJewel" + std::to_string(n));
  }
  std::string At(const std::string& what, long frames) {
    return what + "@" + std::to_string(start + frames);
  }

  RoomHarness room{"Fixtures/RoomChains"};
  long start = 0;
};

// Whichever jewel goes in last, the board completes then and only then: a short cinema, event
// 68, and the view moves on a second later with the controls given back.
TEST_F(EscapeStepsTest, TheLastJewelInAnyOrderCompletesTheBoard) {
  const std::array<std::array<int, 5>, 3> orders{
      {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {2, 5, 1, 4, 3}}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order[4]);
    RoomHarness fresh{"Fixtures/RoomChains"};
    fresh.Frames(1);
    for (int i = 0; i < 4; ++i) {
      fresh.state().eventInfo[kJewelEvents[static_cast<std::size_t>(order[i] - 1)]] = true;
      fresh.Send("", "SetBoardJewel" + std::to_string(order[i]));
      fresh.Frames(10);
    }
    EXPECT_TRUE(fresh.Sent("StartCinema").empty());
    EXPECT_FALSE(fresh.state().eventInfo[68]);
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(
          fresh.Find("NoBakeStaticObj/set_board_jewel" + std::to_string(order[i]))->activeSelf());
    const long begin = fresh.Frame();
    fresh.state().eventInfo[kJewelEvents[static_cast<std::size_t>(order[4] - 1)]] = true;
    fresh.Send("", "SetBoardJewel" + std::to_string(order[4]));
    EXPECT_EQ(fresh.Sent("PlayOpenBoxSound").size(), 5u);
    EXPECT_EQ(fresh.Sent("StartCinema"), Strings{"UIController@" + std::to_string(begin)});
    EXPECT_TRUE(fresh.state().eventInfo[68]);
    fresh.Frames(59);
    EXPECT_TRUE(fresh.Sent("OnScreenButton").empty());
    fresh.Frames(1);
    EXPECT_EQ(fresh.Sent("OnScreenButton"), Strings{"PanelWall 366@" + std::to_string(begin + 60)});
    EXPECT_EQ(fresh.Sent("EndCinema"), Strings{"UIController@" + std::to_string(begin + 60)});
  }
}

TEST_F(EscapeStepsTest, AJewelWithAnotherMissingIsOnlyShown) {
  for (int missing = 1; missing <= 5; ++missing) {
    SCOPED_TRACE(missing);
    room.state().eventInfo = {};
    for (int n = 1; n <= 5; ++n) Jewel(n)->SetActive(false);
    for (int n = 1; n <= 5; ++n)
      if (n != missing) PutJewel(n);
    room.Send("", "CheckSetAllJewel");
    EXPECT_TRUE(room.Sent("StartCinema").empty());
    EXPECT_FALSE(room.state().eventInfo[68]);
    EXPECT_FALSE(Jewel(missing)->activeSelf());
  }
  room.Frames(90);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
}

// The board completes once: a second check (a revisit, or the check sent on its own) neither
// replays the cinema nor moves the view again.
TEST_F(EscapeStepsTest, ACompleteBoardDoesNotPlayAgain) {
  for (int n = 1; n <= 5; ++n) PutJewel(n);
  room.Frames(60);
  room.Send("", "CheckSetAllJewel");
  room.Send("", "SetBoardJewel3");
  room.Frames(90);
  EXPECT_EQ(room.Sent("StartCinema").size(), 1u);
  EXPECT_EQ(room.Sent("OnScreenButton").size(), 1u);
  EXPECT_EQ(room.Sent("EndCinema").size(), 1u);
}

TEST_F(EscapeStepsTest, TheLastKeyIsShownAndPlays) {
  engine::GameObject* key = room.Find("anime_item_lastkey");
  key->SetActive(false);
  room.Send("", "UseLastKey");
  EXPECT_TRUE(key->activeSelf());
  EXPECT_EQ(room.Sent("AnimeKey"),
            Strings{"Room/anime_item_lastkey@" + std::to_string(room.Frame())});
}

TEST_F(EscapeStepsTest, TheDoorPlateDropsThenTheViewMovesASecondLater) {
  engine::GameObject* plate = room.Find("door/door_slide_ita");
  const glm::vec3 rest = plate->localPosition;
  start = room.Frame();
  room.Send("", "OpenDoorSlide");
  EXPECT_EQ(room.Sent("PlayOpenDoorShikakeSound"), Strings{At("AudioMixerController", 0)});
  room.Frames(48);
  EXPECT_NEAR(plate->localPosition.y, -1.488f, 1e-5f);
  EXPECT_EQ(plate->localPosition.x, rest.x);
  room.Frames(59);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{At("PanelWall 235", 108)});
}

// The door opens in a flash and the clear view is asked for 1.5 s later, once; the controls go
// as the door starts to turn, so the player cannot leave the screen or open the menu meanwhile.
TEST_F(EscapeStepsTest, EscapeFlashesOpensTheDoorAndClearsTheGameAt1Point5Seconds) {
  engine::GameObject* flash = room.Find("NoBakeStaticObj/flashRoom");
  flash->SetActive(false);
  start = room.Frame();
  room.Send("", "EscapeRoom");
  EXPECT_TRUE(flash->activeSelf());
  EXPECT_EQ(room.Sent("PlayOpenDoorSound"), Strings{At("AudioMixerController", 0)});
  EXPECT_EQ(room.Sent("UnDispMenuButton"), Strings{At("UIController", 0)});
  EXPECT_EQ(room.Sent("UnDispMoveButton"), Strings{At("PanelWall", 0)});
  EXPECT_EQ(room.Sent("SetActiveItemSlot"), Strings{At("ItemController false", 0)});
  room.Frames(89);
  EXPECT_TRUE(room.Sent("DispGameClear").empty());
  room.Frames(1);
  EXPECT_TRUE(glm::abs(glm::dot(engine::WorldRotation(*room.Find("door")),
                                engine::EulerToQuat({0, -110, 0}))) > 1.0f - 1e-5f);
  EXPECT_EQ(room.Sent("DispGameClear"), Strings{At("UIController", 90)});
}

}  // namespace
}  // namespace game::room
