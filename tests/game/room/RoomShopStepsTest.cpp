/*
 * Plays the room's timed steps frame by frame at 60 frames a second and checks when sounds,
 * events, poses and view changes arrive. A test notes the current frame, sends a message to the
 * room, runs to one frame before a deadline to see that nothing has come yet, and then runs one
 * frame more. The harness records what was sent as text with the frame number, so one comparison
 * covers receiver, argument, count and time. The later tests cover steps that act at once, the
 * pearl and steam effects, and a room without its parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldPose.h"
#include "game/core/Tags.h"
#include "game/hints/HintFlags.h"
#include "game/room/RoomController.h"
#include "game/room/RoomParts.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;

// The absolute value makes q and -q count as the same turn. The limit on the cosine of the half
// angle allows about half a degree, so a pose a little short of its end can already pass; the
// exact frame is pinned by the recorded messages.
bool SameTurn(const glm::quat& a, const glm::vec3& euler) {
  return glm::abs(glm::dot(glm::normalize(a), engine::EulerToQuat(euler))) > 1.0f - 1e-5f;
}

class ShopStepsTest : public ::testing::Test {
 protected:
  // One frame runs before each test, so the steps start in a room that is already running.
  ShopStepsTest() { room.Frames(1); }
  engine::GameObject* Part(const std::string& path) { return room.Find(path); }
  bool Shown(const std::string& path) { return Part(path)->activeSelf(); }
  RoomController& controller() { return *room.root->GetComponent<RoomController>(); }
  // Looked up by name on each call, so no pointer is kept between steps.
  engine::EffectPool& pool() { return *engine::EffectPool::Named(room.world, "Effect"); }
  void Send(const std::string& message) { room.Send("", message); }
  // "receiver arg@frame", the frame counted from `start`.
  std::string At(const std::string& what, long frames) {
    // Relies on start having been set just before the message was sent. With a start of 7, 48
    // frames on gives "@55".
    return what + "@" + std::to_string(start + frames);
  }

  RoomHarness room{"Fixtures/RoomChains"};
  long start = 0;
};

// The steps that animate one part and then move the view: the sound and the event come at once,
// the part ends at its pose exactly when the view moves, and not a frame earlier.
struct MovingStep {
  const char* message;
  const char* sound;  // sent at the start
  int eventNo;        // raised at the start, or 0
  const char* part;
  // Must be false halfway through and true in the last frame; a pose the part already has at the
  // start would prove nothing.
  std::function<bool(const engine::GameObject&)> atEnd;
  // Counted from the message to the view change: 48 frames are 0.8 s and 60 are one second.
  int frames;
  int screen;
};

// The parameter is an index into the list below, not the step itself.
class ShopMovingStepsTest : public ShopStepsTest, public ::testing::WithParamInterface<int> {};

const std::vector<MovingStep>& MovingSteps() {
  static const std::vector<MovingStep> steps{
      {"OpenHondanaGate", "PlayOpenHondanaSlideSound", 0, "hondana_gate",
       [](const engine::GameObject& o) {
         // The height may be off by rounding, but x is compared exactly, since the gate must slide
         // straight up.
         return std::abs(o.localPosition.y - 2.284f) < 1e-5f && o.localPosition.x == 0.6f;
       },
       60, 413},
      {"OpenTorikagoHatch", "PlayOpenLockerSound", 7, "torikago_hatch",
       [](const engine::GameObject& o) {
         return SameTurn(o.localRotation, {0, -110, 0});
       },
       48, 210},
      {"OpenDialHakoFuta", "PlayOpenBoxSound", 0, "dial_hako_futa",
       [](const engine::GameObject& o) {
         return SameTurn(o.localRotation, {-110, 0, 0});
       },
       48, 462},
      {"TurnPendanto", "PlayTurnPendantSound", 48, "pendanto",
       [](const engine::GameObject& o) {
         // Measured in world space, unlike the two hatches above, whose turn is relative to their
         // parent.
         return SameTurn(engine::WorldRotation(o), {0, 180, 0});
       },
       48, 192},
  };
  return steps;
}

TEST_P(ShopMovingStepsTest, AnimatesThenMovesTheView) {
  const MovingStep& step = MovingSteps()[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(step.message);
  start = room.Frame();
  Send(step.message);
  EXPECT_EQ(room.Sent(step.sound), Strings{At("AudioMixerController", 0)});
  // Zero stands for a step without an event at its start, and then nothing is claimed about
  // events.
  if (step.eventNo != 0) {
    EXPECT_TRUE(room.state().eventInfo[step.eventNo]);
  }
  room.Frames(step.frames / 2);
  EXPECT_FALSE(step.atEnd(*Part(step.part)));
  // Stops one frame short. For 60 frames that is 30 + 29 = 59, for 48 it is 24 + 23 = 47.
  room.Frames(step.frames - step.frames / 2 - 1);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_TRUE(step.atEnd(*Part(step.part)));
  EXPECT_EQ(room.Sent("OnScreenButton"),
            Strings{At("PanelWall " + std::to_string(step.screen), step.frames)});
}

// The upper bound is excluded, so this runs indices 0 to 3. A step added to the list needs a
// higher bound here, or it is silently not run.
INSTANTIATE_TEST_SUITE_P(Steps, ShopMovingStepsTest, ::testing::Range(0, 4));

TEST_F(ShopStepsTest, AttacheCaseClaspThenClickAndLidThenTheViewAt1Point5Seconds) {
  start = room.Frame();
  Send("OpenAttacheCase");
  EXPECT_EQ(room.Sent("PlayOpenBoxSound"), Strings{At("AudioMixerController", 0)});
  engine::GameObject* clasp = Part("attache_case/attache_case_futa/attache_case_lock");
  engine::GameObject* lid = Part("attache_case/attache_case_futa");
  // The clasp has its full turn after 0.2 s, long before the lid starts.
  room.Frames(12);
  // The clasp sits on the lid: its own turn is local, whatever the lid does later.
  EXPECT_TRUE(SameTurn(clasp->localRotation, {90, 0, 0}));
  // 12 + 29 = 41, the last frame before the click. At frame 42, or 0.7 s, the sound comes while
  // the lid is still closed.
  room.Frames(29);
  EXPECT_TRUE(room.Sent("PlayOpenAtacheCaseSound").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("PlayOpenAtacheCaseSound"), Strings{At("AudioMixerController", 42)});
  EXPECT_TRUE(SameTurn(lid->localRotation, {0, 0, 0}));
  // Frame 66 is halfway between the lid's start at 42 and its end at 90, so it must be at neither
  // pose.
  room.Frames(24);
  EXPECT_FALSE(SameTurn(lid->localRotation, {0, 0, 0}));
  EXPECT_FALSE(SameTurn(lid->localRotation, {60, 0, 0}));
  room.Frames(23);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_TRUE(SameTurn(lid->localRotation, {60, 0, 0}));
  EXPECT_TRUE(SameTurn(clasp->localRotation, {90, 0, 0}));
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{At("PanelWall 114", 90)});
}

TEST_F(ShopStepsTest, SafeDialTurnsThenTheDoorOpensAt0Point8AndTheViewMovesAt2Seconds) {
  start = room.Frame();
  Send("OpenKinko");
  room.Frames(18);
  // The dial is done after 0.3 s; the door has to wait until frame 48.
  EXPECT_TRUE(SameTurn(engine::WorldRotation(*Part("kinko_hiraki/kinko_dial")), {40, 0, 0}));
  room.Frames(29);
  EXPECT_TRUE(room.Sent("OpenHiraki").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("OpenHiraki"), Strings{At("Room/kinko_hiraki", 48)});
  // 48 + 71 = 119, one frame before the view moves at two seconds.
  room.Frames(71);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{At("PanelWall 323", 120)});
}

TEST_F(ShopStepsTest, PedestalsRiseTogetherThenTheUnlockSoundAndTheView) {
  start = room.Frame();
  Send("AgeruToriDaiza");
  room.Frames(30);
  for (int n = 1; n <= 4; ++n) {
    const float y = Part("tori_okimono_daiza" + std::to_string(n))->localPosition.y;
    // Halfway through, each pedestal must be on its way, which shows that the four rise together
    // and not one after another.
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 0.9916f);
  }
  room.Frames(29);
  EXPECT_TRUE(room.Sent("PlayUnlockKeySound").empty());
  room.Frames(1);
  for (int n = 1; n <= 4; ++n)
    EXPECT_NEAR(Part("tori_okimono_daiza" + std::to_string(n))->localPosition.y, 0.9916f, 1e-5f);
  EXPECT_EQ(room.Sent("PlayUnlockKeySound"), Strings{At("AudioMixerController", 60)});
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{At("PanelWall 135", 60)});
}

// The diamond and the fake: what goes on the stand shows at once (the other is hidden), the
// stand rises from 0.5 s to 1.5 s, and then the lamp calms, the alarm stops and the cinema ends.
TEST_F(ShopStepsTest, EitherStoneOnTheStandRisesAndTheCinemaEndsAt1Point5Seconds) {
  struct Case {
    const char* message;
    const char* shown;
    const char* hidden;
  };
  const Case cases[] = {
      {"SetBigDiamond", "get_item_big_dia", "set_item_big_dia_nisemono"},
      {"SetBigDiamondNisemono", "set_item_big_dia_nisemono", "get_item_big_dia"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A room of its own for each stone, so the second case does not start from a stand that is
    // already raised. The fixture's room and its start frame are not used, hence the local helper
    // for the expected text.
    RoomHarness fresh{"Fixtures/RoomChains"};
    fresh.Frames(1);
    engine::GameObject* stand = fresh.Find("kinko_dia_ugoku_dai");
    const glm::vec3 rest = stand->localPosition;
    // Shown beforehand, so that the check for the hidden stone can fail if the step forgets it.
    fresh.Find(std::string("kinko_dia_ugoku_dai/") + c.hidden)->SetActive(true);
    const long begin = fresh.Frame();
    const auto at = [begin](const std::string& what, long frames) {
      return what + "@" + std::to_string(begin + frames);
    };
    fresh.Send("", c.message);
    EXPECT_EQ(fresh.Sent("StartCinema"), Strings{at("UIController", 0)});
    EXPECT_TRUE(fresh.Find(std::string("kinko_dia_ugoku_dai/") + c.shown)->activeSelf());
    EXPECT_FALSE(fresh.Find(std::string("kinko_dia_ugoku_dai/") + c.hidden)->activeSelf());
    fresh.Frames(30);
    // Compared exactly: after 30 frames the rise is due to begin but has not moved the stand yet.
    EXPECT_EQ(stand->localPosition, rest);
    fresh.Frames(59);
    EXPECT_TRUE(fresh.Sent("EndCinema").empty());
    // At frame 89 the lamp must not have its calm colour yet; that comes together with the end of
    // the cinema.
    EXPECT_NE(PartColor(engine::ObjectRef(fresh.Find("NoBakeStaticObj/kinko_lamp"))),
              RoomController::CONST_ON_KINKO_LAMP);
    fresh.Frames(1);
    EXPECT_NEAR(stand->localPosition.y, 0.2474f, 1e-5f);
    EXPECT_EQ(stand->localPosition.x, rest.x);
    EXPECT_EQ(PartColor(engine::ObjectRef(fresh.Find("NoBakeStaticObj/kinko_lamp"))),
              RoomController::CONST_ON_KINKO_LAMP);
    EXPECT_EQ(fresh.Sent("StopWarningSound"), Strings{at("WarningSoundController", 90)});
    EXPECT_EQ(fresh.Sent("EndCinema"), Strings{at("UIController", 90)});
  }
}

TEST_F(ShopStepsTest, PlacingTheChairRaisesItsEventAndSwapsTheMarkForTheChair) {
  Send("SetIsu");
  EXPECT_TRUE(room.state().eventInfo[11]);
  // The chair is item 5, and it leaves the inventory in the same frame in which the chair appears
  // in the room.
  EXPECT_EQ(room.Sent("DeleteItem"), Strings{"ItemController 5@" + std::to_string(room.Frame())});
  EXPECT_TRUE(Shown("NoBakeStaticObj/set_item_isu"));
  EXPECT_FALSE(Shown("NoBakeStaticObj/isu_mark"));
}

TEST_F(ShopStepsTest, EachOrnamentShowsOnItsOwnPedestal) {
  const auto ornament = [](int n) {
    return "tori_okimono_daiza" + std::to_string(n) + "/set_item_tori_okimono" + std::to_string(n);
  };
  for (int n = 1; n <= 4; ++n) Part(ornament(n))->SetActive(false);
  std::vector<int> placed;
  // Out of numerical order, so that a step tied to a count of ornaments and not to its own number
  // would show the wrong one.
  for (int n : {3, 1, 4, 2}) {
    SCOPED_TRACE(n);
    Send("SetItemToriOkimono" + std::to_string(n));
    placed.push_back(n);
    for (int m = 1; m <= 4; ++m)
      EXPECT_EQ(Shown(ornament(m)), std::find(placed.begin(), placed.end(), m) != placed.end())
          << m;
    // Recorded messages add up over the test, so the count must match the number of ornaments
    // placed so far.
    EXPECT_EQ(room.Sent("PlayOpenBoxSound").size(), placed.size());
  }
}

TEST_F(ShopStepsTest, PendantGoesBackToItsRestAtOnce) {
  Send("TurnPendanto");
  room.Frames(48);
  Send("ModosuPendanto");
  // No frame runs between the message and this check, so the way back is a jump and not an
  // animation.
  EXPECT_TRUE(SameTurn(Part("pendanto")->localRotation, {0, 0, 0}));
}

TEST_F(ShopStepsTest, AttacheCaseKeyIsShownAndPlays) {
  engine::GameObject* key = Part("attache_case/anime_item_attache_case_key");
  key->SetActive(false);
  Send("UnlockAttacheCase");
  EXPECT_TRUE(key->activeSelf());
  EXPECT_EQ(room.Sent("AnimeKey"), Strings{"Room/attache_case/anime_item_attache_case_key@" +
                                           std::to_string(room.Frame())});
}

TEST_F(ShopStepsTest, StarPearlShowsOnceUntilTheBirdHasTheJewel) {
  Send("DispEffShinyStarPearl");
  Send("DispEffShinyStarPearl");
  EXPECT_EQ(pool().SpawnedCount("EFF_ShinyStarPearl"), 1);
  EXPECT_TRUE(controller().m_OnEFF_ShinyStarPear);
  // The hint pages read the flag from the room by its tag (-1: nobody answered).
  auto pageReads = [&] {
    // The fallback of -1 keeps an unanswered question apart from an answer of 0, which means the
    // flag is off.
    return ReadHintFlag(room.world, tags::RoomController, "m_OnEFF_ShinyStarPear", -1);
  };
  EXPECT_EQ(pageReads(), 1);
  ASSERT_TRUE(controller().starPearlEffect());
  EXPECT_LT(glm::distance(controller().starPearlEffect()->localPosition,
                          glm::vec3(-3.943f, 2.293f, -3.517f)),
            1e-4f);

  Send("UnDispEffShinyStarPearl");
  EXPECT_EQ(pool().SpawnedCount("EFF_ShinyStarPearl"), 0);
  EXPECT_FALSE(controller().m_OnEFF_ShinyStarPear);
  EXPECT_EQ(pageReads(), 0);

  // Set in memory alone, without a save: the step has to look at the current state.
  room.state().eventInfo[12] = true;
  Send("DispEffShinyStarPearl");
  EXPECT_EQ(pool().SpawnedCount("EFF_ShinyStarPearl"), 0);
  EXPECT_FALSE(controller().m_OnEFF_ShinyStarPear);
}

TEST_F(ShopStepsTest, StarPearlLeftFromBeforeTheFlightGoesWhenShownAfterIt) {
  Send("DispEffShinyStarPearl");
  room.state().eventInfo[12] = true;
  // Refusing to spawn would not be enough here, as one pearl is already running; showing it after
  // event 12 must also take that one away.
  Send("DispEffShinyStarPearl");
  EXPECT_EQ(pool().SpawnedCount("EFF_ShinyStarPearl"), 0);
}

// The hint pages hide and re-show the sparkle without touching the room's own flag, and
// without the bird's event in the way.
TEST_F(ShopStepsTest, HintPagesHideAndShowTheStarPearlWithoutChangingItsFlag) {
  Send("DispEffShinyStarPearl");
  Send("UnDispEffShinyStarPearlForHint");
  EXPECT_EQ(pool().SpawnedCount("EFF_ShinyStarPearl"), 0);
  // The sparkle is hidden while the flag still says it is on, which is how the room remembers it
  // for later.
  EXPECT_TRUE(controller().m_OnEFF_ShinyStarPear);
  room.state().eventInfo[12] = true;
  Send("DispEffShinyStarPearlForHint");
  Send("DispEffShinyStarPearlForHint");
  EXPECT_EQ(pool().SpawnedCount("EFF_ShinyStarPearl"), 1);
  EXPECT_TRUE(controller().m_OnEFF_ShinyStarPear);
}

TEST_F(ShopStepsTest, TeaSteamRestartsAsTwoWispsAndStopsOnceTheCaseIsOpen) {
  Send("DispEffTeaSteam");
  Send("DispEffTeaSteam");
  EXPECT_EQ(pool().SpawnedCount("EFF_tea_steam"), 2);
  EXPECT_LT(glm::distance(controller().teaSteamEffects()[1]->localPosition,
                          glm::vec3(-2.135f, 0.957f, 4.952f)),
            1e-4f);
  Send("UnDispEffTeaSteam");
  EXPECT_EQ(pool().SpawnedCount("EFF_tea_steam"), 0);
  Send("DispEffTeaSteam");
  // Steam is running when the event is set, so the next request must end the old pair as well as
  // start no new one.
  room.state().eventInfo[4] = true;
  Send("DispEffTeaSteam");
  EXPECT_EQ(pool().SpawnedCount("EFF_tea_steam"), 0);
}

// A room whose tree lacks the parts still plays the steps to their end: nothing is touched,
// and the view still moves when it should.
TEST(ShopStepsBareRoomTest, MissingPartsAreSkippedAndTheStepStillMovesOnInTime) {
  // Outside the room fixture folder, which the content check keeps clean.
  RoomHarness room{"Fixtures/RoomBare", {}, "room/bare"};
  room.Frames(1);
  const long start = room.Frame();
  // The three steps start in the same frame and run side by side, each with its own timing.
  room.Send("", "OpenAttacheCase");
  room.Send("", "OpenKinko");
  room.Send("", "SetBigDiamond");
  room.Frames(120);
  // The waits must hold even with nothing to animate: the case ends at 90 frames and the safe at
  // 120, as in the full room.
  EXPECT_EQ(room.Sent("OnScreenButton"), (Strings{"PanelWall 114@" + std::to_string(start + 90),
                                                  "PanelWall 323@" + std::to_string(start + 120)}));
  EXPECT_EQ(room.Sent("EndCinema"), Strings{"UIController@" + std::to_string(start + 90)});
  EXPECT_FALSE(room.log.empty());
}

}  // namespace
}  // namespace game::room
