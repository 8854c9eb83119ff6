/*
 * Checks the steps a screen runs from its arrival until it is left, against the shell fixture:
 * events raised, messages sent, a wait, the camera's glide, the end steps and a switch to another
 * screen. A test loads a screen by message, runs exact numbers of frames and compares the camera
 * with the authored view and the message counts with what is due by then. Arrive clears the
 * message record first, so counts start with that arrival.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/navigation/PanelWall.h"
#include "game/navigation/SetCameraPos.h"
#include "tests/game/flow/GameDriver.h"

namespace game {
namespace {

const std::string kRoom = "Room/RoomController";
const std::string kLayers = "UICanvas/PanelWall/ScreenLayers/";

// The shell's screen 200 authors every arrival step; its targets jump into place.
class ShellScreen : public ::testing::Test {
 protected:
  ShellScreen() : game(test::DriverOptions{.content = ESCAPE_TEST_FIXTURES "/game/shell"}) {}

  void SetUp() override {
    game.ToTitle();
    game.SendToTag("UIController", "StartNewGame");
    // A failure here is fatal in SetUp, so GoogleTest skips the test body.
    ASSERT_TRUE(game.Settle());
  }
  void SetEvents(const std::vector<int>& events) {
    for (const int e : events) game.state().eventInfo[static_cast<std::size_t>(e)] = true;
  }
  // Loads the screen as a script would and runs its arrival frame.
  void Arrive(int screen) {
    game.ClearMessages();
    game.SendToTag("PanelWall", "OnScreenButton", screen);
    game.Frames(1);
  }
  glm::vec3 CameraPos() { return engine::Camera::Main(game.world())->gameObject().localPosition; }
  // The view authored for a screen, looked up in the world, so the tests hold no camera
  // coordinates of their own.
  glm::vec3 ViewPos(int screen) { return SetCameraPos::ScreenPos(game.world(), screen).cameraPos; }
  int ToRoom(const char* message) { return game.CountReaching(kRoom, message); }

  test::GameDriver game;
};

TEST_F(ShellScreen, ArrivalStepsWaitGlideAndEndStepsOnTime) {
  SetEvents({22});  // keeps the before-event switch off: the screen stays
  Arrive(200);
  EXPECT_TRUE(game.state().eventInfo[30] && game.state().eventInfo[31]);
  // The stored text has one character per event at the event's own index, so events 30 and 31 are
  // the two characters from position 30. Both are saved already in the arrival frame.
  EXPECT_EQ(game.store().GetString(Const::StoreKey::EventInfo).substr(30, 2), "11");
  EXPECT_EQ(ToRoom("LightsDown"), 1);
  EXPECT_TRUE(game.state().onMoveLock);

  game.Frames(15);  // the 0.25 s wait is over in this frame; the glide begins after it
  // The camera hasn't left the previous screen's view after these 15 frames.
  EXPECT_EQ(CameraPos(), ViewPos(100));
  // These make 44 frames in all, one short of the 45 that the wait of 15 and the glide of 30 take.
  game.Frames(29);
  EXPECT_NE(CameraPos(), ViewPos(200));
  EXPECT_EQ(ToRoom("Chime"), 0);
  EXPECT_TRUE(game.state().onMoveLock);

  game.Frames(1);  // 0.25 + 0.5 s
  EXPECT_EQ(CameraPos(), ViewPos(200));
  EXPECT_FALSE(game.state().onMoveLock);
  EXPECT_EQ(ToRoom("Chime"), 1);
  EXPECT_EQ(game.CountReaching(kLayers + "Screen200/Unit", "MoveEnd"), 1);
  // The message goes to the unit under the screen but not on to the unit nested inside it.
  EXPECT_EQ(game.CountReaching(kLayers + "Screen200/Unit/InnerUnit", "MoveEnd"), 0);
  EXPECT_EQ(game.CountDelivered("DispMoveButton"), 1);
  EXPECT_EQ(ToRoom("LightsUp"), 0);

  game.Frames(29);
  EXPECT_EQ(ToRoom("LightsUp"), 0);
  game.Frames(1);  // 0.5 s after the move ended, to the room controller whatever the tag said
  EXPECT_EQ(ToRoom("LightsUp"), 1);
  EXPECT_EQ(game.CountReaching("Nobody", "LightsUp"), 0);
  EXPECT_EQ(game.state().nowScreenNo, 200);

  EXPECT_EQ(ToRoom("LeftRoom"), 0);
  game.SendToTag("PanelWall", "OnBackButton");
  // No frame is run in between: the farewell message and the change of screen both happen within
  // the call.
  EXPECT_EQ(ToRoom("LeftRoom"), 1);
  EXPECT_EQ(game.state().nowScreenNo, 100);
}

// The screen's authored navigation reaches the panel whole: every one of its ten fields.
TEST_F(ShellScreen, ThePanelKeepsTheNavigationRecordAsTheScreenAuthoredIt) {
  Arrive(115);
  const PanelWall& panel = *game.world().FindWithTag("PanelWall")->GetComponent<PanelWall>();
  const std::string authored =
      "left=111 right=112 back=100 eventBack=40:113 beforeBack "
      "backMessage=RoomController:LeftShelf";
  EXPECT_EQ(panel.m_MoveButtonInfo.Describe(), authored);
  // The record starts at this arrival, so the first delivered SetMoveButton is the one that screen
  // 115 sent.
  const auto& seen = game.messages();
  const auto sent = std::find_if(seen.begin(), seen.end(), [](const test::SeenMessage& m) {
    return m.message == "SetMoveButton" && m.delivered;
  });
  ASSERT_NE(sent, seen.end());
  EXPECT_EQ(sent->arg, authored);

  // With event 40 set, back leads to 113 in place of the authored 100, and the back message is
  // still sent.
  game.state().eventInfo[40] = true;
  game.SendToTag("PanelWall", "OnBackButton");
  EXPECT_EQ(ToRoom("LeftShelf"), 1);
  EXPECT_EQ(game.state().nowScreenNo, 113);
}

TEST_F(ShellScreen, LeavingMidGlideStopsItWithoutEndStepsButSaysGoodbye) {
  Arrive(200);
  // 15 of these frames are the wait, so the glide is cut after 10 of its 30 frames.
  game.Frames(25);
  ASSERT_TRUE(game.state().onMoveLock);
  const glm::vec3 cutAt = CameraPos();
  game.SendToTag("PanelWall", "OnScreenButton", 110);
  EXPECT_EQ(ToRoom("LeftRoom"), 1);
  game.Frames(1);
  EXPECT_EQ(CameraPos(), ViewPos(110)) << "the new screen places the camera";
  EXPECT_NE(cutAt, ViewPos(200));
  // Long enough for the cut steps to have shown themselves: the chime was due 0.75 s after arrival
  // and the lights 1.25 s after it.
  game.Advance(2.0f);
  EXPECT_EQ(ToRoom("Chime"), 0);
  EXPECT_EQ(ToRoom("LightsUp"), 0);
  EXPECT_EQ(game.CountReaching(kLayers + "Screen200/Unit", "MoveEnd"), 0);
  EXPECT_EQ(game.state().nowScreenNo, 110);
}

TEST_F(ShellScreen, DelayedChangeWaitsWhileTheHintViewCoversThePlay) {
  Arrive(120);  // the move ends at arrival; the change to 110 is due one second later
  game.Frames(30);
  game.SendToTag("UIController", "DispHintUI");
  // Two seconds, twice the whole delay, pass without counting while the hint view is up. The 30
  // frames before it and the 30 after it make up the one second.
  game.Frames(120);
  EXPECT_EQ(game.state().nowScreenNo, 120);
  EXPECT_FALSE(game.Exists(kLayers + "Screen110"));
  EXPECT_FALSE(game.Shown(kLayers + "Screen120"));

  game.SendToTag("UIController", "UnDispHintUI");
  game.Frames(29);  // the half second that was left
  EXPECT_EQ(game.state().nowScreenNo, 120);
  game.Frames(1);
  EXPECT_EQ(game.state().nowScreenNo, 110);
  EXPECT_TRUE(game.Shown(kLayers + "Screen110"));
}

// The events set before arrival, and the screen that play ends on.
struct SwitchCase {
  std::vector<int> events;
  int settlesOn;
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
  *out << "events {";
  for (const int e : c.events) *out << " " << e;
  *out << " } -> " << c.settlesOn;
}

class ShellScreenSwitch : public ShellScreen, public ::testing::WithParamInterface<SwitchCase> {};

// Setting both 20 and 21 leads to 113, even when 22 is set too. Otherwise 114 follows unless 22 or
// 23 is set, and only then does screen 200 stay and show its buttons.
TEST_P(ShellScreenSwitch, AllEventsSwitchElseNoBeforeEventSwitchesElseTheButtonsShow) {
  SetEvents(GetParam().events);
  Arrive(200);
  // Covers the 0.75 s that screen 200 needs and leaves time for the target's own arrival.
  game.Advance(1.0f);
  EXPECT_EQ(game.state().nowScreenNo, GetParam().settlesOn);
  EXPECT_EQ(game.CountDelivered("DispMoveButton"), 1) << "shown once: by 200 or by the target";
}

INSTANTIATE_TEST_SUITE_P(Events, ShellScreenSwitch,
                         ::testing::Values(SwitchCase{{20, 21}, 113}, SwitchCase{{20, 21, 22}, 113},
                                           SwitchCase{{}, 114}, SwitchCase{{20}, 114},
                                           SwitchCase{{20, 23}, 200}, SwitchCase{{22}, 200}));

TEST_F(ShellScreen, BlackLightRisesWithTheGlideAndStaysWhenTheCameraJumps) {
  const std::string light = kLayers + "Screen734/BlackLightImage";
  Arrive(734);
  game.Frames(30);
  // The light climbs 251 units, from -200 to 51, in 60 frames. Half way it stands at -200 + 125.5
  // = -74.5, which an eased curve need not give.
  EXPECT_NEAR(game.Object(light).localPosition.y, -200.0f + 251.0f / 2, 0.5f) << "linear";
  game.Frames(30);
  EXPECT_FLOAT_EQ(game.Object(light).localPosition.y, 51.0f);
  EXPECT_EQ(CameraPos(), ViewPos(734));
  EXPECT_FALSE(game.state().onMoveLock);

  // Leaves for 110 and comes back, because an arrival from there puts the camera in place at once.
  // Without a glide the light has nothing to rise with and keeps its authored height.
  game.SendToTag("PanelWall", "OnScreenButton", 110);
  game.Frames(1);
  Arrive(734);
  EXPECT_EQ(CameraPos(), ViewPos(734));
  EXPECT_FALSE(game.state().onMoveLock);
  EXPECT_FLOAT_EQ(game.Object(light).localPosition.y, -200.0f);
  // Waits as long as the earlier rise took, to show that the light doesn't start late.
  game.Advance(1.0f);
  EXPECT_FLOAT_EQ(game.Object(light).localPosition.y, -200.0f);
}

}  // namespace
}  // namespace game
