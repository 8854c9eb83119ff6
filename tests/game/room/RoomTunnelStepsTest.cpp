#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScreenTransition.h"
#include "engine/scene/GameObject.h"
#include "game/room/RoomController.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;

// The room tree with the room controller, a main camera with its transition and the mine
// lighting.
class TunnelStepsTest : public ::testing::Test {
 protected:
  TunnelStepsTest() {
    controller = room.root->GetComponent<RoomController>();
    effect = room.Get<engine::ScreenTransition>("MainCamera");
  }
  void Send(const char* message) { room.world.Send(room.root, message); }
  bool Shown(const char* path) { return room.Find(path)->activeSelf(); }

  RoomHarness room{"Fixtures/MineChains", {}, "mine-chains"};
  RoomController* controller = nullptr;
  engine::ScreenTransition* effect = nullptr;
};

TEST_F(TunnelStepsTest, FixtureHasTheControllerAndTheCameraTransition) {
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(effect, nullptr);
}

// The ride: the cover starts at 3 s and is complete at 5 s, the frame the cart and the camera
// stop; the view then goes to the covered screen, and the end of the ride uncovers into the mine.
TEST_F(TunnelStepsTest, MoveTorokkoCoversTheViewExactlyWhenTheCartStops) {
  engine::GameObject* cart = room.Find("torokko");
  engine::GameObject* camera = room.Find("MainCamera");
  const glm::vec3 cartRest = cart->localPosition;
  const glm::vec3 cameraRest = camera->localPosition;

  Send("MoveTorokko");
  EXPECT_TRUE(room.state().eventInfo[40]);
  EXPECT_TRUE(room.state().onMoveLock);
  EXPECT_EQ(room.Sent("PlayTorokkoSound"), Strings{"AudioMixerController@0"});

  room.Frames(179);
  EXPECT_FALSE(effect->on());
  room.Frames(1);
  EXPECT_TRUE(effect->on());
  EXPECT_FLOAT_EQ(effect->cutoff(), 0.0f);
  // Linear: three fifths of the way at 3 s.
  EXPECT_NEAR(cart->localPosition.x, cartRest.x + 0.6f * (-15.75538f - cartRest.x), 1e-3f);

  room.Frames(60);
  // Tweened, and passed on to the effect at every update.
  EXPECT_GT(effect->cutoff(), 0.0f);
  EXPECT_LT(effect->cutoff(), 2.5f);
  EXPECT_FLOAT_EQ(effect->cutoff(), controller->cutoff);
  room.Frames(59);
  EXPECT_LT(controller->cutoff, 2.5f);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_FLOAT_EQ(controller->cutoff, 2.5f);
  EXPECT_FLOAT_EQ(effect->cutoff(), 2.5f);
  EXPECT_FLOAT_EQ(cart->localPosition.x, -15.75538f);
  EXPECT_FLOAT_EQ(camera->localPosition.x, -15.63f);
  EXPECT_FLOAT_EQ(camera->localPosition.y, cameraRest.y);
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 526@300"});

  Send("EndTorokkoTransition");
  EXPECT_EQ(cart->localPosition, cartRest);
  EXPECT_FLOAT_EQ(effect->cutoff(), 2.5f);
  room.Frames(89);
  EXPECT_TRUE(effect->on());
  EXPECT_GT(effect->cutoff(), 1.8f);
  room.Frames(1);
  // The uncover ends at 1.8 and the cut-off then drops to nothing with the effect off.
  EXPECT_FLOAT_EQ(controller->cutoff, 1.8f);
  EXPECT_FALSE(effect->on());
  EXPECT_FLOAT_EQ(effect->cutoff(), 0.0f);
  EXPECT_EQ(room.Sent("OnScreenButton"), (Strings{"PanelWall 526@300", "PanelWall 700@390"}));
}

struct LadderCase {
  const char* start;
  const char* end;
  int coveredScreen;
  int arrivalScreen;
};

class LadderTest : public TunnelStepsTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(LadderTest, CoversWithTheClimbSoundThenUncoversOntoTheOtherSide) {
  const LadderCase& c = GetParam();
  Send(c.start);
  EXPECT_TRUE(effect->on());
  EXPECT_TRUE(room.state().onMoveLock);  // the covered view takes no taps
  room.Frames(120);
  EXPECT_EQ(room.Sent("PlayOriruHashigoSound"), Strings{"AudioMixerController@48"});
  EXPECT_EQ(room.Sent("OnScreenButton"),
            Strings{"PanelWall " + std::to_string(c.coveredScreen) + "@120"});
  EXPECT_FLOAT_EQ(effect->cutoff(), 2.5f);

  Send(c.end);
  room.Frames(90);
  EXPECT_EQ(room.Sent("OnScreenButton").back(),
            "PanelWall " + std::to_string(c.arrivalScreen) + "@210");
  EXPECT_FALSE(effect->on());
  EXPECT_FLOAT_EQ(effect->cutoff(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ladder, LadderTest,
                         ::testing::Values(LadderCase{"StartShopToKodoTransition",
                                                      "EndShopToKodoTransition", 502, 500},
                                           LadderCase{"StartKodoToShopTransition",
                                                      "EndKodoToShopTransition", 506, 300}));

// On its own it leaves the input lock alone: a screen's glide may hold it.
TEST_F(TunnelStepsTest, EndTransitionNoCallbackUncoversInPlace) {
  room.state().onMoveLock = true;
  effect->SetOn(true);
  Send("EndTransitionNoCallback");
  EXPECT_FLOAT_EQ(effect->cutoff(), 2.5f);
  room.Frames(119);
  EXPECT_TRUE(effect->on());
  room.Frames(1);
  EXPECT_FALSE(effect->on());
  // Unlike the uncover before a screen move, the cut-off stays where the tween left it.
  EXPECT_FLOAT_EQ(effect->cutoff(), 1.25f);
  EXPECT_TRUE(room.state().onMoveLock);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
}

// A cover cut short by an uncover in place, on the ladder and on the ride: the covered screen is
// never reached, and the view and the input are free once the uncover ends, instead of two
// tweens fighting over the cut-off and a lock that no screen takes over.
TEST_F(TunnelStepsTest, ACoverCutShortByTheNextTransitionLeavesNothingLocked) {
  const struct {
    const char* start;
    int coverBeginsAt;
  } cases[] = {{"StartShopToKodoTransition", 0}, {"MoveTorokko", 180}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    RoomHarness fresh{"Fixtures/MineChains", {}, "mine-chains"};
    auto* transition = fresh.Get<engine::ScreenTransition>("MainCamera");
    fresh.world.Send(fresh.root, c.start);
    fresh.Frames(c.coverBeginsAt + 60);
    EXPECT_TRUE(fresh.state().onMoveLock);
    fresh.world.Send(fresh.root, "EndTransitionNoCallback");
    fresh.Frames(60);
    // The uncover restarted from covered and is on its way down; the cover no longer drives it.
    EXPECT_GT(transition->cutoff(), 1.25f);
    EXPECT_LT(transition->cutoff(), 2.5f);
    EXPECT_TRUE(fresh.state().onMoveLock);
    fresh.Frames(120);
    EXPECT_TRUE(fresh.Sent("OnScreenButton").empty());
    EXPECT_FALSE(transition->on());
    EXPECT_FALSE(fresh.state().onMoveLock);
    EXPECT_FLOAT_EQ(transition->cutoff(), 1.25f);
  }
}

// Three turns of the spanner end at 0.8, 2.1 and 3.4 s, each driving the bolt further in; at
// 3.9 s the fitted bolt shows on the cart, event 39 is raised and the view moves on.
TEST_F(TunnelStepsTest, SetTorokkoBoltDrivesTheBoltInWithThreeTurns) {
  engine::GameObject* bolt = room.Find("anime_item_supana_bolt");
  const glm::vec3 rest = bolt->localPosition;
  bolt->localPosition.z = 5.0f;  // left over from an earlier attempt
  bolt->SetActive(false);
  room.Find("anime_item_supana_bolt/anime_item_supana")->SetActive(false);
  room.Find("torokko/set_item_bolt")->SetActive(false);

  Send("SetTorokkoBolt");
  EXPECT_EQ(bolt->localPosition, rest);
  EXPECT_TRUE(Shown("anime_item_supana_bolt"));
  EXPECT_TRUE(Shown("anime_item_supana_bolt/anime_item_supana"));

  const glm::quat turned = engine::EulerToQuat(glm::vec3(0.0f, 0.0f, 120.0f));
  const struct {
    int frame;
    float depth;
  } turns[] = {{48, -13.13814f}, {126, -13.15597f}, {204, -13.1738f}};
  int at = 0;
  for (const auto& t : turns) {
    room.Frames(t.frame - at - 1);
    EXPECT_GT(bolt->localPosition.z, t.depth) << "frame " << t.frame;
    room.Frames(1);
    at = t.frame;
    EXPECT_FLOAT_EQ(bolt->localPosition.z, t.depth) << "frame " << t.frame;
    EXPECT_NEAR(std::abs(glm::dot(bolt->localRotation, turned)), 1.0f, 1e-5f);
  }
  EXPECT_EQ(
      room.Sent("PlayBoltSound"),
      (Strings{"AudioMixerController@0", "AudioMixerController@78", "AudioMixerController@156"}));

  room.Frames(29);
  EXPECT_FALSE(room.state().eventInfo[39]);
  room.Frames(1);
  EXPECT_TRUE(room.state().eventInfo[39]);
  EXPECT_FALSE(Shown("anime_item_supana_bolt"));
  EXPECT_TRUE(Shown("torokko/set_item_bolt"));
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 522@234"});
}

TEST_F(TunnelStepsTest, SpannerIsLiftedOffBetweenTurns) {
  Send("SetTorokkoBolt");
  room.Frames(48 + 18);  // 0.3 s after the first turn
  EXPECT_FALSE(Shown("anime_item_supana_bolt/anime_item_supana"));
  room.Frames(12);  // 0.2 s later it is back on, the bolt unturned
  EXPECT_TRUE(Shown("anime_item_supana_bolt/anime_item_supana"));
  EXPECT_NEAR(std::abs(room.Find("anime_item_supana_bolt")->localRotation.w), 1.0f, 1e-3f);
}

// The instant steps: what each shows, hides, sounds and raises.
TEST_F(TunnelStepsTest, TheMoundTheWheelAndTheFurnaceFire) {
  for (const char* path : {"NoBakeStaticObj/tsuti_yama_hotta", "torokko/set_item_torokko_sharin",
                           "EffectObject/EFF_KanetsuFire"})
    room.Find(path)->SetActive(false);

  Send("HoruTsutiYama");
  EXPECT_TRUE(room.state().eventInfo[32]);
  EXPECT_TRUE(Shown("NoBakeStaticObj/tsuti_yama_hotta"));
  EXPECT_FALSE(Shown("NoBakeStaticObj/tsuti_yama"));
  EXPECT_EQ(room.Sent("PlayShovelSound").size(), 1u);

  Send("SetTorokkoSharin");
  EXPECT_TRUE(Shown("torokko/set_item_torokko_sharin"));
  EXPECT_EQ(room.Sent("PlayTorokkoSharinSound").size(), 1u);

  Send("DispEffKanetsuFire");
  EXPECT_TRUE(Shown("EffectObject/EFF_KanetsuFire"));
}

// Over a room without its parts, a camera, a transition effect or its mine lighting, every tunnel
// and ore step skips what is missing and still reaches its screen on time (the lamp key's
// without a dimming to wait for).
TEST(TunnelAndOreStepsBareRoom, EveryStepStillEndsOnItsScreen) {
  const struct {
    const char* message;
    std::string screen;
  } cases[] = {{"SetTorokkoBolt", "PanelWall 522@234"},
               {"MoveTorokko", "PanelWall 526@300"},
               {"EndTorokkoTransition", "PanelWall 700@90"},
               {"StartKodoToShopTransition", "PanelWall 506@120"},
               {"EndShopToKodoTransition", "PanelWall 500@90"},
               {"UsePickelForPeri", "PanelWall 741@264"},
               {"KakoKosekiPeri", "PanelWall 570@210"},
               {"SetRock", "PanelWall 597@138"},
               {"OpenKanetsuHatchForJewel2", "PanelWall 591@48"},
               {"UseLampKey", "PanelWall 720@144"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    RoomHarness bare{"Fixtures/RoomBare", {}, "room/bare"};
    bare.world.Send(bare.root, c.message);
    bare.Frames(300);
    EXPECT_EQ(bare.Sent("OnScreenButton"), Strings{c.screen});
  }
}

// The title or a new game reached mid-ride rebuilds the room: the ride's waits and tweens stop
// there, so the cart stays at rest, the view is uncovered and no screen move follows.
TEST_F(TunnelStepsTest, ARoomRebuiltMidRideStopsTheRide) {
  engine::GameObject* cart = room.Find("torokko");
  const glm::vec3 cartRest = cart->localPosition;
  Send("MoveTorokko");
  room.Frames(200);
  ASSERT_TRUE(effect->on());
  Send("SetRoom");
  EXPECT_FALSE(effect->on());
  EXPECT_FLOAT_EQ(effect->cutoff(), 0.0f);
  room.Frames(600);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  EXPECT_FALSE(effect->on());
  EXPECT_EQ(cart->localPosition, cartRest);
}

}  // namespace
}  // namespace game::room
