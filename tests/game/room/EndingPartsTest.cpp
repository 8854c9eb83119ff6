/*
 * Plays two parts of the ending in the fixture room: the police car's flashing lamp and the last
 * door. Each test sends or switches something, steps whole frames and compares the colour,
 * rotation or messages at the exact frame expected.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldPose.h"
#include "game/room/PoliceCar.h"
#include "game/room/RoomParts.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;

// Colours as the content authors them, in 8-bit channels.
std::vector<int> Rgba8(const engine::Color& c) {
  return {c.R8(), c.G8(), c.B8(), c.A8()};
}

TEST(PoliceCar, TheLampSwingsBrightToDarkAndBackAndStartsBrightEachTimeItIsShown) {
  RoomHarness room("Fixtures/Room");
  room.Frames(1);
  engine::GameObject* car = room.Find("SotoObj/police_car");
  const engine::ObjectRef lamp(room.Find("SotoObj/police_car/police_car_lamp_aka"));
  car->SetActive(true);
  // No frame has run since SetActive, so the bright colour has to be set by the activation itself.
  EXPECT_EQ(Rgba8(PartColor(lamp)), Rgba8(PoliceCar::CONST_LIGHT_COLOR));
  // One swing takes 1 / 1.7 s: 35.3 frames, so it is dark at the 36th.
  room.Frames(35);
  EXPECT_NE(Rgba8(PartColor(lamp)), Rgba8(PoliceCar::CONST_DARK_COLOR));
  room.Frames(1);
  EXPECT_EQ(Rgba8(PartColor(lamp)), Rgba8(PoliceCar::CONST_DARK_COLOR));
  // The way back also takes 36 whole frames, so the lamp is bright again 72 frames after it was
  // shown.
  room.Frames(36);
  EXPECT_EQ(Rgba8(PartColor(lamp)), Rgba8(PoliceCar::CONST_LIGHT_COLOR));
  room.Frames(10);
  const engine::Color midway = PartColor(lamp);
  // While the car is hidden the lamp keeps its colour exactly. Showing it again starts a fresh
  // swing from bright, not from midway, and so needs the full 36 frames to reach dark.
  car->SetActive(false);
  room.Frames(30);
  EXPECT_EQ(PartColor(lamp), midway);
  car->SetActive(true);
  EXPECT_EQ(Rgba8(PartColor(lamp)), Rgba8(PoliceCar::CONST_LIGHT_COLOR));
  room.Frames(36);
  EXPECT_EQ(Rgba8(PartColor(lamp)), Rgba8(PoliceCar::CONST_DARK_COLOR));
}

TEST(LastDoor, TakesThePlayersControlsAwaySwingsOpenAndClearsTheGameWhenOpen) {
  RoomHarness room("Fixtures/Room");
  room.Frames(1);
  const long start = room.Frame();
  room.Send("door", "OpenTobira");
  // The menu, the move buttons and the item slots all go in the frame of the message, before the
  // door has moved.
  EXPECT_EQ(room.Sent("UnDispMenuButton"), Strings{"UIController@" + std::to_string(start)});
  EXPECT_EQ(room.Sent("UnDispMoveButton"), Strings{"PanelWall@" + std::to_string(start)});
  EXPECT_EQ(room.Sent("SetActiveItemSlot"),
            Strings{"ItemController false@" + std::to_string(start)});
  EXPECT_EQ(room.Sent("PlayOpenDoorSound").size(), 1u);
  // The door takes 90 frames, 1.5 s, and the game clear is sent on the last of them, not earlier.
  room.Frames(89);
  EXPECT_TRUE(room.Sent("DispGameClear").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("DispGameClear"), Strings{"UIController@" + std::to_string(start + 90)});
  const glm::quat open = engine::EulerToQuat({0, -110, 0});
  EXPECT_GT(glm::abs(glm::dot(engine::WorldRotation(*room.Find("door")), open)), 1.0f - 1e-5f);
}

}  // namespace
}  // namespace game::room
