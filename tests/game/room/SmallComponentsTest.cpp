/*
 * Steps a test room frame by frame and checks what its small parts have done: keys, carpet, crank,
 * clocks, cat buttons, tap forwarders and pooled effects. A test sends a message or calls a part,
 * lets frames pass, then reads the scene objects, the log or the harness's record of sent
 * messages. An entry in that record is the receiver, a number if one was passed, and the frame
 * after the @. Delays are therefore checked as frame counts, 60 to the second. Each test builds
 * its own room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldPose.h"
#include "game/room/Jyutan.h"
#include "game/room/KaitenController.h"
#include "game/room/TokeiController.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;

bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(a, b) < 1e-4f;
}
bool SameTurn(const glm::quat& a, const glm::quat& b) {
  return glm::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - 1e-6f;
}
bool SameTurn(const glm::quat& a, const glm::vec3& euler) {
  return SameTurn(a, engine::EulerToQuat(euler));
}

TEST(AnimeItemKey, HidesAtCreationThenPushesTurnsSoundsAndMovesOnHalfASecondLater) {
  RoomHarness room;
  engine::GameObject* key = room.Find("key");
  EXPECT_FALSE(key->activeSelf());
  key->localPosition = {5, 5, 5};  // left elsewhere by a hint page: the play starts from rest
  room.Send("key", "AnimeKey");    // shown by its sender, or by itself when that was forgotten
  EXPECT_TRUE(key->activeSelf());
  const long start = room.Frame();
  EXPECT_TRUE(Near(key->localPosition, {0, 1, 0}));
  room.Frames(90);  // the 0.5 s wait and the 1 s push
  EXPECT_TRUE(Near(key->localPosition, {0, 1, -0.5f}));
  EXPECT_TRUE(SameTurn(key->localRotation, {0, 0, 0}));
  room.Frames(12);  // the 0.2 s turn about its own z
  EXPECT_TRUE(SameTurn(key->localRotation, {0, 0, -90}));
  // 30 frames of waiting, 60 of pushing and 12 of turning put the sound at frame 102, just as the
  // turn ends.
  EXPECT_EQ(room.Sent("PlayUnlockKeySound"),
            Strings{"AudioMixerController@" + std::to_string(start + 102)});
  // Another half second, 30 frames, passes before the move on. At 29 the key is still there and
  // nothing has been sent; the next frame, 132, sends the panel its number and hides the key.
  room.Frames(29);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  EXPECT_TRUE(key->activeSelf());
  room.Frames(1);
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 114@" + std::to_string(start + 132)});
  EXPECT_FALSE(key->activeSelf());
}

TEST(AnimeItemKey, AKeyAuthoredHiddenPlaysAsWell) {
  RoomHarness room;
  room.Send("lastKey", "AnimeKey");  // wakes it, and it hid itself on waking
  // Being woken by the message costs no time: the turn still ends after 102 frames and the move on
  // comes after 132. This key turns about x instead of z.
  const long start = room.Frame();
  room.Frames(102);
  EXPECT_TRUE(SameTurn(room.Find("lastKey")->localRotation, {-90, 0, 0}));
  room.Frames(30);
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 235@" + std::to_string(start + 132)});
}

TEST(Jyutan, OpensByTriggerWithItsFlagAndTheHelpPosesLeaveTheFlagAlone) {
  RoomHarness room;
  auto* animator = room.Get<engine::Animator>("carpet");
  room.Send("carpet", "OpenJyutan");
  EXPECT_TRUE(Jyutan::IsOpen(room.world));
  EXPECT_EQ(animator->currentState(), "open");
  EXPECT_EQ(room.Sent("PlayMekuruCurpetSound").size(), 1u);
  room.Frames(90);
  EXPECT_EQ(animator->currentState(), "openStatus");

  // The flag and the animator's state are separate. The help messages set the pose alone, while
  // OpenJyutan, CloseJyutan and StartInitProc change the flag, so the carpet can look closed while
  // IsOpen is true and, further down, look open while it is false.
  room.Send("carpet", "CloseStatusJyutanForHelp");
  EXPECT_EQ(animator->currentState(), "close");
  EXPECT_TRUE(Jyutan::IsOpen(room.world));
  room.Send("carpet", "StartInitProc");
  EXPECT_FALSE(Jyutan::IsOpen(room.world));
  room.Send("carpet", "OpenStatusJyutanForHelp");
  EXPECT_EQ(animator->currentState(), "openStatus");
  EXPECT_FALSE(Jyutan::IsOpen(room.world));
  room.Send("carpet", "OpenJyutan");
  room.Send("carpet", "CloseJyutan");
  EXPECT_FALSE(Jyutan::IsOpen(room.world));
  EXPECT_EQ(animator->currentState(), "close");
}

TEST(KaitenController, ATurnOfSpeedTwoEndsExactlyAtItsAngleAfterHalfASecond) {
  RoomHarness room;
  auto* crank = room.Get<KaitenController>("crank");
  engine::GameObject& part = crank->gameObject();
  int completions = 0;
  crank->Kaiten([&] { ++completions; });
  EXPECT_EQ(room.Sent("PlayButtonTapSound").size(), 1u);
  // One frame short of the half second m_OnTurn is still set and the completion has not run; the
  // 30th frame clears the one and runs the other.
  room.Frames(29);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(crank->m_OnTurn);
  room.Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(crank->m_OnTurn);
  EXPECT_FLOAT_EQ(crank->m_Angle, 90.0f);
  // A quarter turn about "up" through the pivot at x = 1 takes the part from x = 2 round to
  // z = -1, turned by exactly 90 degrees.
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  EXPECT_TRUE(Near(part.localPosition, glm::vec3(1, 0, 0) + quarter * glm::vec3(1, 0, 0)));
  EXPECT_TRUE(SameTurn(part.localRotation, quarter));
  room.Frames(30);
  EXPECT_EQ(completions, 1);

  // A second turn from the completion goes on from there; set-up stops it and puts it back.
  crank->Kaiten([&] { crank->Kaiten([&] { ++completions; }); });
  // The first turn uses 30 of these frames and its completion starts the second, which is 15
  // frames in when the set-up message arrives. The stopped turn never reports its end, so
  // completions stays at 1.
  room.Frames(45);
  EXPECT_TRUE(crank->m_OnTurn);
  room.Send("crank", "SetInitProc");
  EXPECT_FALSE(crank->m_OnTurn);
  EXPECT_TRUE(Near(part.localPosition, {2, 0, 0}));
  EXPECT_TRUE(SameTurn(part.localRotation, glm::vec3(0)));
  room.Frames(60);
  EXPECT_EQ(completions, 1);
}

TEST(TokeiController, TheHandsShowTheDeviceClock) {
  engine::Device device;
  device.clock = std::make_shared<engine::FixedClock>(engine::LocalTime{15, 30});
  RoomHarness room("Fixtures/Shop", device);
  room.Frames(1);
  auto* clock = room.Get<TokeiController>("clock");
  // The hour hand moves 30 degrees an hour and half a degree a minute: 15 times 30 plus 30 times
  // 0.5 is 465, which as a rotation equals 105. The minute hand moves 6 degrees a minute, so 30
  // minutes give 180.
  EXPECT_FLOAT_EQ(clock->hourAngle(), 465.0f);
  EXPECT_FLOAT_EQ(clock->minuteAngle(), 180.0f);
  EXPECT_TRUE(SameTurn(engine::WorldRotation(*room.Find("clock/tokei_hari_tanshin")),
                       glm::vec3(0, 0, 105)));
  EXPECT_TRUE(SameTurn(engine::WorldRotation(*room.Find("clock/tokei_hari_choshin")),
                       glm::vec3(0, 0, 180)));
  // Turning the other way about y.
  auto* backwards = room.Get<TokeiController>("backwardsClock");
  EXPECT_FLOAT_EQ(backwards->hourAngle(), -465.0f);
  EXPECT_TRUE(SameTurn(engine::WorldRotation(*room.Find("backwardsClock/tokei_hari_tanshin")),
                       glm::vec3(0, -105, 0)));
}

TEST(RoomParts, AMissingPartIsLoggedOnceAndSkipped) {
  engine::Device device;
  device.clock = std::make_shared<engine::FixedClock>(engine::LocalTime{3, 0});
  RoomHarness room("Faulty", device, "room/checks");
  room.Frames(3);
  room.state().shikakeNekoDial = {1, 1, 1, 1, 1, 1};
  room.Send("cats", "SetInitNekoButton");
  // The repeated message, like the three frames above, gives the parts another chance to report
  // what they lack; the counts below must still be one.
  room.Send("cats", "SetInitNekoButton");
  EXPECT_TRUE(SameTurn(room.Find("clock/tokei_hari_choshin")->localRotation, glm::vec3(0)));
  EXPECT_TRUE(SameTurn(room.Find("cats/neko3button1")->localRotation, {0, 0, 45}));
  const auto mentions = [&](const std::string& text) {
    return std::count_if(room.log.begin(), room.log.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(mentions("TokeiController.tanshin: no object \"tokei_hari_tanshin\""), 1);
  EXPECT_EQ(mentions("NekoButtonController.neko3button2: no object \"neko3button2\""), 1);
}

TEST(EffectLifetime, EffectsReturnThemselvesAfterTheirParticlesDieOrTheirTime) {
  RoomHarness room;
  auto* pool = engine::EffectPool::Named(room.world, "Effect");
  ASSERT_NE(pool, nullptr);
  engine::GameObject* puff = pool->Spawn("Puff", glm::vec3(0), glm::vec3(0));
  engine::GameObject* flash = pool->Spawn("Flash", glm::vec3(0), glm::vec3(0));
  room.Frames(44);  // the flash's 0.75 s less one frame
  EXPECT_TRUE(pool->IsSpawned(flash));
  room.Frames(1);
  EXPECT_FALSE(pool->IsSpawned(flash));
  // The embers die at 0.9 s: the check at 0.5 s keeps the puff, the one at 1.0 s returns it.
  room.Frames(14);
  EXPECT_TRUE(pool->IsSpawned(puff));
  room.Frames(1);
  EXPECT_FALSE(pool->IsSpawned(puff));

  // Spawned again, the puff counts its half seconds from the new spawn, not the old one.
  room.Frames(20);
  EXPECT_EQ(pool->Spawn("Puff", glm::vec3(0), glm::vec3(0)), puff);
  // The 20 idle frames set the new count apart from the old: checks kept from the first spawn
  // would fall 10, 40 and 70 frames after this one, its own fall at 30 and 60. The embers are gone
  // after 54, so frame 60 returns the puff.
  room.Frames(59);
  EXPECT_TRUE(pool->IsSpawned(puff));
  room.Frames(1);
  EXPECT_FALSE(pool->IsSpawned(puff));
}

TEST(NekoButtonController, TheSavedCatDialCodeTurnsTheSixButtons) {
  RoomHarness room;
  room.state().shikakeNekoDial = {1, 2, 3, 0, 2, 9};
  room.Send("NekoButtonController", "SetInitNekoButton");
  auto rotation = [&](const char* name) {
    return room.Find(std::string("NekoButtonController/") + name)->localRotation;
  };
  // Code 1 gives 45 degrees, 2 gives 90, 3 gives -135 and 0 gives 0. For the neko1 pair the code
  // sets the x angle and y and z keep 20 and 5; for the other pairs it sets z and x and y keep 10
  // and 20.
  EXPECT_TRUE(SameTurn(rotation("neko1button1"), {45, 20, 5}));
  EXPECT_TRUE(SameTurn(rotation("neko1button2"), {90, 20, 5}));
  EXPECT_TRUE(SameTurn(rotation("neko2button1"), {10, 20, -135}));
  EXPECT_TRUE(SameTurn(rotation("neko2button2"), {10, 20, 0}));
  EXPECT_TRUE(SameTurn(rotation("neko3button1"), {10, 20, 90}));
  // A value outside the angle table leaves its button alone.
  EXPECT_TRUE(SameTurn(rotation("neko3button2"), {10, 20, 0}));
}

TEST(TapForwarders, PassTheirNumberOnAndAForwarderAimedAtItselfStops) {
  RoomHarness room;
  room.Send("catPanel/paw", "OnToriNekoButton");
  room.Send("bead", "OnPuzzleButton");
  room.Send("loop", "OnPuzzleButton");
  // A forwarder's own delivery is recorded first, then the one it passes on with its number. No
  // frame has run, so the stamp is 0. The loop gets its message back once, with 1, and sends no
  // third.
  EXPECT_EQ(room.Sent("OnToriNekoButton"), (Strings{"Shop/catPanel/paw@0", "Shop/catPanel 4@0"}));
  EXPECT_EQ(room.Sent("OnPuzzleButton"),
            (Strings{"Shop/bead@0", "Shop/board 7@0", "Shop/loop@0", "Shop/loop 1@0"}));
}

}  // namespace
}  // namespace game::room
