/*
 * Checks the hatch in three steps: set-up from events 5 and 6, the lighting of its five jewels,
 * and the opening that lowers the ladder. Every test sends StartInitProc first, so the parts begin
 * in a known pose, then one message starts the sequence. Expected message times are the starting
 * frame plus a count at 60 frames a second.
 */
#include "game/room/HatchController.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "game/room/RoomParts.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;

// These are compared for exact equality with the jewels' colours, so a jewel still on its way
// between the two would match neither.
const engine::Color kOff = engine::Color::FromRGBA8(40, 40, 40, 255);
const engine::Color kOn = engine::Color::FromRGBA8(0, 255, 120, 255);

bool SameTurn(const glm::quat& a, const glm::vec3& euler) {
  return glm::abs(glm::dot(glm::normalize(a), engine::EulerToQuat(euler))) > 1.0f - 1e-5f;
}

class HatchTest : public ::testing::Test {
 protected:
  HatchTest() { room.Frames(1); }
  engine::GameObject* Part(const std::string& path) { return room.Find("hatch/" + path); }
  engine::GameObject* Jewel(int n) {
    return Part("kodo_hatch/kodo_hatch_jewel" + std::to_string(n));
  }
  bool Shown(const std::string& path) { return Part(path)->activeSelf(); }
  // The frame number as text; callers that add an offset turn it back into a number.
  std::string Start() { return std::to_string(room.Frame()); }

  RoomHarness room{"Fixtures/Room"};
};

TEST_F(HatchTest, RestoresShutWithUnlitJewelsOrOpenWithTheLadderDown) {
  room.Send("hatch", "StartInitProc");
  EXPECT_TRUE(SameTurn(Part("kodo_hatch")->localRotation, glm::vec3(0)));
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(Jewel(n)->activeSelf());
    EXPECT_EQ(PartColor(engine::ObjectRef(Jewel(n))), kOff);
  }
  EXPECT_TRUE(Shown("kodo_hatch/kodo_hatch_leaf"));
  EXPECT_FALSE(Shown("kodo_hatch/set_item_jewel_leaf"));
  EXPECT_FALSE(Shown("hashigo"));

  // The leaf was set but the hatch not yet opened: it stays in the lid.
  room.state().eventInfo[5] = true;
  room.Send("hatch", "StartInitProc");
  EXPECT_FALSE(Shown("kodo_hatch/kodo_hatch_leaf"));
  EXPECT_TRUE(Shown("kodo_hatch/set_item_jewel_leaf"));

  // Event 6 overrides event 5, which is still set: with the hatch open neither leaf is shown and
  // the jewels are gone too.
  room.state().eventInfo[6] = true;
  room.Send("hatch", "StartInitProc");
  EXPECT_TRUE(SameTurn(Part("kodo_hatch")->localRotation, {-95, 0, 0}));
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(Jewel(n)->activeSelf());
  EXPECT_FALSE(Shown("kodo_hatch/kodo_hatch_leaf"));
  EXPECT_FALSE(Shown("kodo_hatch/set_item_jewel_leaf"));
  EXPECT_TRUE(Shown("hashigo"));
  EXPECT_LT(glm::distance(Part("hashigo")->localPosition, glm::vec3(1.7f, -0.171f, -3.6f)), 1e-5f);
}

TEST_F(HatchTest, TheJewelsLightHalfASecondApartAndTheViewMovesOnAt3Point5Seconds) {
  room.Send("hatch", "StartInitProc");
  const std::string start = Start();
  room.Send("hatch", "ChangeColorJewel");
  auto* pool = engine::EffectPool::Named(room.world, "Effect");
  // The star effect comes at once, half a second before the first jewel lights.
  EXPECT_EQ(pool->SpawnedCount("EFFLeafJewelStar"), 1);
  for (int n = 1; n <= 5; ++n) {
    // Jewel n changes on frame 30n, so the five light at 30, 60, 90, 120 and 150. The check one
    // frame earlier shows that the colour switches in a single step.
    room.Frames(29);
    EXPECT_EQ(PartColor(engine::ObjectRef(Jewel(n))), kOff) << n;
    room.Frames(1);
    EXPECT_EQ(PartColor(engine::ObjectRef(Jewel(n))), kOn) << n;
  }
  // The whole list is compared, so the sound plays once, with the first jewel, and not for the
  // other four.
  EXPECT_EQ(room.Sent("PlaySetJewelLeafSound"),
            Strings{"AudioMixerController@" + std::to_string(std::stol(start) + 30)});
  // The last jewel lit at frame 150; 60 frames more give 210, the 3.5 s at which the view changes.
  room.Frames(59);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("OnScreenButton"),
            Strings{"PanelWall 353@" + std::to_string(std::stol(start) + 210)});
}

// The lid takes 48 frames and the ladder another 48. The ladder's sound marks the moment the first
// movement hands over to the second, and the change to 354 waits for frame 96.
TEST_F(HatchTest, OpensTheLidThenLowersTheLadderAndMovesOn) {
  room.Send("hatch", "StartInitProc");
  const long start = room.Frame();
  room.Send("hatch", "OpenHatch");
  EXPECT_TRUE(Shown("hashigo"));
  EXPECT_EQ(room.Sent("PlayOpenHatchSound").size(), 1u);
  room.Frames(48);
  EXPECT_TRUE(SameTurn(Part("kodo_hatch")->localRotation, {-95, 0, 0}));
  EXPECT_EQ(room.Sent("PlayHashigoSound"),
            Strings{"AudioMixerController@" + std::to_string(start + 48)});
  // The jewels remain while the lid swings and are put away only when the ladder is down, as the
  // check after frame 96 shows.
  EXPECT_TRUE(Jewel(1)->activeSelf());
  room.Frames(47);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_NEAR(Part("hashigo")->localPosition.y, -0.171f, 1e-6f);
  EXPECT_FALSE(Jewel(1)->activeSelf());
  EXPECT_FALSE(Shown("kodo_hatch/kodo_hatch_leaf"));
  EXPECT_EQ(room.Sent("DispEffKanetsuFire"), Strings{"Room@" + std::to_string(start + 96)});
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 354@" + std::to_string(start + 96)});
}

}  // namespace
}  // namespace game::room
