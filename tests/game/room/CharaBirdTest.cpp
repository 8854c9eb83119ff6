/*
 * Drives the bird of the fixture room by messages and follows it frame by frame. The tests cover
 * how the jewel is restored from events 12 and 13, the flight that carries the jewel to the nest,
 * the random idle clips and the timed chirping. Times are counted at 60 frames a second, and many
 * are checked one frame before and on the frame they fall due. The jewel changes parent during the
 * flight, so the fixture holds on to the object itself.
 */
#include "game/room/CharaBird.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldPose.h"
#include "game/core/Const.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;

bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(a, b) < 1e-4f;
}
// Opposite quaternions are the same rotation, hence the absolute value. The dot product is the
// cosine of half the angle between them, so this limit lets through about half a degree.
bool SameTurn(const glm::quat& a, const glm::vec3& euler) {
  return glm::abs(glm::dot(glm::normalize(a), engine::EulerToQuat(euler))) > 1.0f - 1e-5f;
}

class BirdTest : public ::testing::Test {
 protected:
  BirdTest() {
    room.Frames(1);
    bird = room.Get<CharaBird>("bird");
    animator = room.Get<engine::Animator>("bird");
    jewel = room.Find("get_item_jewel1");
  }
  engine::GameObject* Jewel() { return jewel; }
  // The sparkle is a child of the jewel, so it can be on while the jewel is inactive; it tells
  // only its own switch.
  bool Sparkle() { return jewel->FindChild("EFF_ShinyStarPearlAtach")->activeSelf(); }

  RoomHarness room{"Fixtures/Room"};
  CharaBird* bird = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* jewel = nullptr;  // followed wherever the bird takes it
};

TEST_F(BirdTest, RestoresTheJewelOnTheShelfInTheNestOrTaken) {
  room.Send("bird", "StartInitProc");
  EXPECT_TRUE(Near(Jewel()->localPosition, {-4.08f, 2.26f, -3.62f}));
  EXPECT_FALSE(Sparkle());
  EXPECT_FALSE(CharaBird::EffShinyStarShown(room.world));
  EXPECT_EQ(animator->currentState(), "idle");

  // Event 12 puts the jewel in the nest, and event 13 on top of it takes the jewel away.
  // EffShinyStarShown stays true in that last state although the jewel is no longer active.
  room.state().eventInfo[12] = true;
  room.Send("bird", "StartInitProc");
  EXPECT_TRUE(Near(Jewel()->localPosition, CharaBird::kNestPos));
  EXPECT_TRUE(SameTurn(Jewel()->localRotation, CharaBird::kNestEuler));
  EXPECT_TRUE(Jewel()->activeSelf());
  EXPECT_TRUE(Sparkle());
  EXPECT_TRUE(CharaBird::EffShinyStarShown(room.world));

  room.state().eventInfo[13] = true;
  room.Send("bird", "StartInitProc");
  EXPECT_FALSE(Jewel()->activeSelf());
  EXPECT_TRUE(CharaBird::EffShinyStarShown(room.world));
  // The hint pages' sparkle leaves the flag alone.
  room.Send("bird", "UnDispEffJewelForHint");
  EXPECT_FALSE(Sparkle());
  EXPECT_TRUE(CharaBird::EffShinyStarShown(room.world));
}

// Frames counted from StartFly: landing at 78, pecking at 150, the jewel in the foot at 330, home
// at 420 and the change to screen 453 at 480.
TEST_F(BirdTest, TheFlightPecksAt2Point5SecondsCarriesTheJewelAndEndsInTheNest) {
  engine::GameObject& body = bird->gameObject();
  const glm::vec3 home = body.localPosition;
  room.Send("bird", "StartInitProc");
  const long start = room.Frame();
  room.Send("bird", "StartFly");
  // The event is set and stored at take-off, not on arrival, so a set-up from the stored events
  // would place the jewel in the nest.
  EXPECT_TRUE(room.state().eventInfo[12]);
  // The store keeps the events as text with one character for each, so character 12 belongs to
  // event 12.
  EXPECT_EQ(room.store.GetString(Const::StoreKey::EventInfo).substr(12, 1), "1");
  EXPECT_EQ(room.Sent("UnDispEffShinyStarPearl"), Strings{"Room@" + std::to_string(start)});
  EXPECT_EQ(animator->currentState(), "flyCatch");
  EXPECT_EQ(bird->chirps(), 1);

  room.Frames(78);  // 1.3 s: landed
  EXPECT_TRUE(Near(body.localPosition, {-4.096f, 2.322765f, -3.682259f}));
  EXPECT_EQ(animator->currentState(), "chakuti");
  room.Frames(71);
  EXPECT_NE(animator->currentState(), "tutuku");
  room.Frames(1);  // 1.3 + 0.2 + 1 s
  EXPECT_EQ(animator->currentState(), "tutuku");

  // The pecking clip (1.2 s) calls back, a second later the bird turns round (0.8 s) and
  // calls back again: the jewel goes into its foot.
  room.Frames(72 + 60 + 48);
  EXPECT_EQ(room.Sent("EndFurimuku"), Strings{"Room/bird@" + std::to_string(start + 330)});
  EXPECT_EQ(Jewel()->parent(), room.Find("bird/birdArmature/Bone/upLeg.R/lowLeg.R/lowLeg.R_end"));
  room.Frames(45);
  // Halfway through the 90 frames of descent the jewel must hang at a fixed offset from the foot,
  // about (0.016, 0.0945, 0.0144) in world space.
  const glm::vec3 foot =
      room.Find("bird/birdArmature/Bone/upLeg.R/lowLeg.R/lowLeg.R_end")->WorldPosition();
  EXPECT_TRUE(Near(Jewel()->WorldPosition() - foot, glm::vec3(-4.08f, 2.26f, -3.62f) -
                                                        glm::vec3(-4.096f, 2.2455f, -3.6444f) -
                                                        glm::vec3(0, -0.08f, 0.01f)));

  room.Frames(45);  // 1.5 s down: home, idle, the jewel in the nest of the room
  EXPECT_TRUE(Near(body.localPosition, home));
  EXPECT_EQ(animator->currentState(), "idle");
  EXPECT_EQ(Jewel()->parent(), room.root);
  EXPECT_TRUE(Near(Jewel()->localPosition, CharaBird::kNestPos));
  EXPECT_TRUE(Sparkle());
  room.Frames(59);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 453@" + std::to_string(start + 480)});
}

// Sixty draws make a miss unlikely: if the six clips are equally likely, one is absent in roughly
// 1 run of 10,000. Both messages draw from the same set, so they alternate.
TEST_F(BirdTest, IdleVariationsAreDrawnFromAllSixAndReturnToIdle) {
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    // Each draw starts from idle, and no frame runs before the state is read, so it is the clip
    // just chosen.
    animator->Play("idle");
    room.Send("bird", i % 2 ? "EndIdle" : "PlayStayAnim");
    seen.insert(animator->currentState());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"sippopuru", "hidarikashige", "jump", "migikashige",
                                         "nobi", "uekashige"}));
  room.Frames(61);
  EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(BirdTest, ChirpsEvery75SecondsOnShopScreensOnly) {
  room.state().nowScreenNo = 300;
  room.Send("bird", "StartToriSound");
  room.Frames(75 * 60 - 1);
  EXPECT_EQ(bird->chirps(), 0);
  room.Frames(1);
  EXPECT_EQ(bird->chirps(), 1);
  // In the mine the timer still starts again.
  room.Frames(60);
  room.state().nowScreenNo = 700;
  // With the 60 frames above this completes 75 s on screen 700: the timer runs out silently and
  // starts again. The next chirp therefore comes 75 s later, after 74 s and then 1 s more on
  // screen 300.
  room.Frames(74 * 60);
  EXPECT_EQ(bird->chirps(), 1);
  room.state().nowScreenNo = 300;
  room.Frames(74 * 60);
  EXPECT_EQ(bird->chirps(), 1);
  room.Frames(60);
  EXPECT_EQ(bird->chirps(), 2);
  room.Send("bird", "StopToriSound");
  // Eighty seconds is longer than one period, so a timer still running would have chirped.
  room.Frames(80 * 60);
  EXPECT_EQ(bird->chirps(), 2);
}

}  // namespace
}  // namespace game::room
