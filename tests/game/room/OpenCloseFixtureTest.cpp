/*
 * Opens and closes the drawers, cupboard and sliding screens of the default harness room and
 * checks their poses, timing and sounds. Three ways of posing them are kept apart: Open and Close
 * messages animate and play a sound, SetInitProc sets the pose at once from an event, and the
 * state messages change only what is seen. m_OnOpen holds the logical state, which RestoreState
 * goes back to.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldPose.h"
#include "game/room/HikidashiController.h"
#include "game/room/HirakiController.h"
#include "game/room/ShojiController.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;

bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(a, b) < 1e-4f;
}
// The same rotation, whichever sign the quaternions have.
bool SameTurn(const glm::quat& a, const glm::vec3& euler) {
  // The limit of 1e-5 on the dot product allows an error of about half a degree.
  return glm::abs(glm::dot(glm::normalize(a), engine::EulerToQuat(euler))) > 1.0f - 1e-5f;
}

// One drawer with its open position, the frames each direction takes and the message that asks for
// its sound. Opening and closing have separate times because drawerY opens in 30 frames and closes
// in 60.
struct DrawerCase {
  const char* path;
  glm::vec3 open;
  int openFrames;
  int closeFrames;
  const char* sound;
};

class DrawerTest : public ::testing::TestWithParam<DrawerCase> {
 protected:
  RoomHarness room;
};

TEST_P(DrawerTest, SlidesAlongItsAxisOnlyAndBackInItsOwnTimes) {
  const DrawerCase& c = GetParam();
  engine::GameObject* drawer = room.Find(c.path);
  // The closed pose is read before any message is sent, so the way back is measured against where
  // the drawer first stood.
  const glm::vec3 closed = drawer->localPosition;
  room.Send(c.path, "OpenHikidashi");
  // The logical state changes with the message, before the drawer has moved.
  EXPECT_TRUE(room.Get<HikidashiController>(c.path)->m_OnOpen);
  room.Frames(c.openFrames - 1);
  EXPECT_FALSE(Near(drawer->localPosition, c.open));
  room.Frames(1);
  EXPECT_TRUE(Near(drawer->localPosition, c.open));

  // Open again: no sound, no second slide.
  room.Send(c.path, "OpenHikidashi");
  room.Frames(5);
  EXPECT_EQ(room.Sent(c.sound).size(), 1u);

  room.Send(c.path, "CloseHikidashi");
  room.Frames(c.closeFrames - 1);
  EXPECT_FALSE(Near(drawer->localPosition, closed));
  room.Frames(1);
  EXPECT_TRUE(Near(drawer->localPosition, closed));
  EXPECT_EQ(room.Sent(c.sound).size(), 2u);
  // Closing a closed drawer is as silent as opening an open one, so the count stays at one sound
  // for each real movement.
  room.Send(c.path, "CloseHikidashi");
  EXPECT_EQ(room.Sent(c.sound).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, DrawerTest,
    ::testing::Values(DrawerCase{"drawerX", {1.5f, 2, 3}, 48, 48, "PlayOpenHikidashiSound"},
                      DrawerCase{"drawerY", {1, 2.5f, 3}, 30, 60, "PlayOpenBoxSound"}));

TEST(OpenCloseFixture, SetUpFollowsItsEventAndStatePosesKeepTheLogicalState) {
  RoomHarness room;
  auto* drawer = room.Get<HikidashiController>("drawerX");
  auto* plain = room.Get<HikidashiController>("drawerY");
  // Event 22 belongs to drawerX; drawerY has none, so the same set-up treats the two differently.
  room.state().eventInfo[22] = true;
  room.world.SendToAllTagged("Hikidashi1", "SetInitProc");
  room.world.SendToAllTagged("Hikidashi2", "SetInitProc");
  EXPECT_TRUE(drawer->m_OnOpen);
  EXPECT_TRUE(Near(drawer->gameObject().localPosition, {1.5f, 2, 3}));
  // Without an event of its own a drawer is closed at every set-up, even after the player
  // opened it.
  room.Send("drawerY", "OpenHikidashi");
  room.Frames(60);
  plain->SetInitProc();
  EXPECT_FALSE(plain->m_OnOpen);
  EXPECT_TRUE(Near(plain->gameObject().localPosition, {1, 2, 3}));

  // A hint page shows the drawer closed, then puts back what the player saw.
  room.Send("drawerX", "CloseStateHikidashi");
  EXPECT_TRUE(Near(drawer->gameObject().localPosition, {1, 2, 3}));
  EXPECT_TRUE(drawer->m_OnOpen);
  room.Send("drawerX", "RestoreStateHikidashi");
  EXPECT_TRUE(Near(drawer->gameObject().localPosition, {1.5f, 2, 3}));
  room.state().eventInfo[22] = false;
  drawer->SetInitProc();
  EXPECT_FALSE(drawer->m_OnOpen);
  // Set-up and state poses have moved drawerX several times by now, and none of them may play its
  // sound.
  EXPECT_TRUE(room.Sent("PlayOpenHikidashiSound").empty());
}

TEST(HirakiController, BothLeavesSwingToTheirAnglesAndBackToTheirAuthoredRest) {
  RoomHarness room;
  engine::GameObject* left = room.Find("cupboard/left");
  engine::GameObject* right = room.Find("cupboard/right");
  room.Send("cupboard", "OpenHiraki");
  // Half of the 48 frames have passed, so the leaf must still be short of its open angle.
  room.Frames(24);
  EXPECT_FALSE(SameTurn(left->localRotation, {0, -110, 0}));
  room.Frames(24);
  EXPECT_TRUE(SameTurn(engine::WorldRotation(*left), {0, -110, 0}));
  EXPECT_TRUE(SameTurn(engine::WorldRotation(*right), {0, 110, 0}));
  room.Send("cupboard", "CloseHiraki");
  room.Frames(48);
  // The left leaf rests at 10 degrees, not at zero, so closing has to return each leaf to its own
  // starting angle.
  EXPECT_TRUE(SameTurn(left->localRotation, {0, 10, 0}));
  EXPECT_TRUE(SameTurn(right->localRotation, {0, 0, 0}));
  // Two sounds for one opening and one closing: the cupboard plays one for each movement, not one
  // for each leaf.
  EXPECT_EQ(room.Sent("PlayOpenHirakidoSound").size(), 2u);

  // Set-up by its event opens at once; the state poses set the local rotations.
  room.state().eventInfo[25] = true;
  room.Send("cupboard", "SetInitProc");
  EXPECT_TRUE(SameTurn(left->localRotation, {0, -110, 0}));
  room.Send("cupboard", "CloseStateHiraki");
  EXPECT_TRUE(SameTurn(right->localRotation, {0, 0, 0}));
  room.Send("cupboard", "RestoreStateHiraki");
  EXPECT_TRUE(SameTurn(right->localRotation, {0, 110, 0}));
}

// Both screens open together but only one message arrives, so plainScreen tells nobody. It is sent
// at frame 30, when the first panel is in place, and not repeated in the 60 frames that follow.
TEST(ShojiController, TellsItsReceiverOnceWhenPanelOneArrivesAndClosesOnTheDrawersMessage) {
  RoomHarness room;
  room.Send("screen", "OpenShoji");
  room.Send("plainScreen", "OpenShoji");
  const long opened = room.Frame();
  room.Frames(29);
  EXPECT_TRUE(room.Sent("ShojiOpened").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("ShojiOpened"), Strings{"RoomController@" + std::to_string(opened + 30)});
  EXPECT_TRUE(Near(room.Find("screen/panel1")->localPosition, {-1, 0, 0}));
  EXPECT_TRUE(Near(room.Find("screen/panel2")->localPosition, {2, 0, 0}));
  room.Frames(60);
  EXPECT_EQ(room.Sent("ShojiOpened").size(), 1u);

  // The sliding screen answers the drawers' close message, so a sender need not know which kind of
  // fixture it closes.
  room.Send("screen", "CloseHikidashi");
  room.Frames(48);
  EXPECT_TRUE(Near(room.Find("screen/panel1")->localPosition, {0, 0, 0}));
  EXPECT_TRUE(Near(room.Find("screen/panel2")->localPosition, {1, 0, 0}));
  // Two screens opened and one closed, which makes three sounds; closing sends no further
  // ShojiOpened.
  EXPECT_EQ(room.Sent("PlayOpenShojiSound").size(), 3u);
  EXPECT_EQ(room.Sent("ShojiOpened").size(), 1u);
}

}  // namespace
}  // namespace game::room
