/*
 * Drives the mine's ore steps by message and checks what each one shows, moves, spawns and asks of
 * other objects. A test sends a message to the room's root, runs frames at 60 per second, then
 * reads object poses, the effect pool, the saved strings and the harness's record of sent
 * messages. That record grows through a test, and its frame numbers count from the start of the
 * world, not from the latest message. Timed steps are mostly checked one frame before they are due
 * and again on the frame itself.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "game/core/Const.h"
#include "game/room/KozanController.h"
#include "game/room/RoomController.h"
#include "tests/game/room/RoomHarness.h"

namespace game::room {
namespace {

using test::RoomHarness;
using Strings = std::vector<std::string>;
namespace Item = Const::Item;
namespace State = Const::ItemInfo;

class OreStepsTest : public ::testing::Test {
 protected:
  // The pool is looked up in the body because the world must exist first; room is complete by
  // then, as members are built before the body runs.
  OreStepsTest() { pool = engine::EffectPool::Named(room.world, "Effect"); }
  void Send(const std::string& message) { room.world.Send(room.root, message); }
  // Reads the object's own active flag, whatever its parents' state. The path must exist in the
  // template, since the result of Find is used without a null check.
  bool Shown(const char* path) { return room.Find(path)->activeSelf(); }
  // Hiding the parts first is what makes a later Shown prove that the step itself showed them.
  void Hide(std::initializer_list<const char*> paths) {
    for (const char* p : paths) room.Find(p)->SetActive(false);
  }
  int Spawned(const char* name) { return pool->SpawnedCount(name); }
  // The world positions of the spawned instances of a template.
  std::vector<glm::vec3> SpawnedAt(const char* name) {
    std::vector<glm::vec3> out;
    // Spawned instances are children of the pool's object and carry the template's name; inactive
    // ones are skipped.
    for (const auto& child : pool->gameObject().children())
      if (child->name() == name && child->activeSelf()) out.push_back(child->WorldPosition());
    return out;
  }

  RoomHarness room{"Fixtures/MineChains", {}, "mine-chains"};
  engine::EffectPool* pool = nullptr;
};

// Allows 1e-4 per axis, for positions reached by a tween or through a world transform. Positions
// that are set or restored outright are compared exactly instead.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// ---- The pickaxe ----

struct SwingCase {
  const char* message;
  const char* hitMessage;
  // A local position, compared with the pickaxe's localPosition; the hit below is a world
  // position, compared with the spawned effect.
  glm::vec3 start;
  glm::vec3 hit;
  int screen;
};

class SwingTest : public OreStepsTest, public ::testing::WithParamInterface<SwingCase> {};

// Three swings, each a 1 s raise and a 0.3 s strike: the hits land at 1.3, 2.6 and 3.9 s with a
// sound and an effect at the ore, and 0.5 s after the last the pickaxe goes and the view moves.
TEST_P(SwingTest, StrikesThreeTimesThenMovesOn) {
  const SwingCase& c = GetParam();
  engine::GameObject* pickel = room.Find("anime_item_pickel");
  // Hidden beforehand, so that the check after the message shows the step turned it on.
  pickel->SetActive(false);
  Send(c.message);
  EXPECT_TRUE(pickel->activeSelf());
  EXPECT_EQ(pickel->localPosition, c.start);
  // Two unit quaternions describe the same rotation when their dot product is 1 or -1, since q and
  // -q turn alike; hence the absolute value here and in the later rotation checks.
  EXPECT_NEAR(std::abs(glm::dot(pickel->localRotation,
                                engine::EulerToQuat(glm::vec3(0.0f, -16.18f, 0.0f)))),
              1.0f, 1e-6f);

  room.Frames(60);  // raised
  EXPECT_NEAR(std::abs(glm::dot(pickel->localRotation,
                                engine::EulerToQuat(glm::vec3(13.07f, -16.18f, 0.0f)))),
              1.0f, 1e-5f);
  // 60 + 17 = 77 frames, one short of the first hit at 1.3 s * 60 = 78.
  room.Frames(17);
  EXPECT_EQ(Spawned("EFF_RockHit"), 0);
  room.Frames(1);
  EXPECT_EQ(Spawned("EFF_RockHit"), 1);
  // The strike has ended on the very frame of the hit, so the pickaxe is already at its struck
  // angle.
  EXPECT_NEAR(std::abs(glm::dot(pickel->localRotation,
                                engine::EulerToQuat(glm::vec3(-31.6f, -16.18f, 0.0f)))),
              1.0f, 1e-5f);
  ExpectNear(SpawnedAt("EFF_RockHit").at(0), c.hit);

  // Brings the total to 263 frames. The third hit falls on 3 * 78 = 234, and the 0.5 s wait adds
  // 30, so the pickaxe goes on frame 264.
  room.Frames(263 - 78);
  EXPECT_TRUE(pickel->activeSelf());
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_FALSE(pickel->activeSelf());
  EXPECT_EQ(
      room.Sent("PlayPickelSound"),
      (Strings{"AudioMixerController@78", "AudioMixerController@156", "AudioMixerController@234"}));
  EXPECT_EQ(Spawned("EFF_RockHit"), 3);
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall " + std::to_string(c.screen) + "@264"});

  // The hit on its own, as a message.
  Send(c.hitMessage);
  // Sent directly, the hit adds one effect and one sound to the three from the swings, with no new
  // swing needed.
  EXPECT_EQ(Spawned("EFF_RockHit"), 4);
  EXPECT_EQ(room.Sent("PlayPickelSound").size(), 4u);
}

// The three targets share angles and timing and differ in where the pickaxe starts, where it hits
// and which screen follows.
INSTANTIATE_TEST_SUITE_P(Pickel, SwingTest,
                         ::testing::Values(SwingCase{"UsePickelForRuby",
                                                     "DispEffRockHit",
                                                     {-16.49f, 0.09f, -2.78f},
                                                     {-16.245f, 0.896f, -3.871f},
                                                     712},
                                           SwingCase{"UsePickelForPeri",
                                                     "DispEffRockHitForPeri",
                                                     {-19.79f, 2.532f, -1.0f},
                                                     {-19.511f, 3.27f, -2.07f},
                                                     741},
                                           SwingCase{"UsePickelForRock",
                                                     "DispEffRockHitForRock",
                                                     {-16.49f, 2.853f, -1.675f},
                                                     {-16.245f, 3.626f, -2.639f},
                                                     751}));

// The pickaxe stays in the bar (unselected) until both ores are out, whichever comes first; a
// rock never uses it up.
TEST_F(OreStepsTest, ThePickaxeIsUsedUpOnlyByTheSecondOre) {
  const struct {
    const char* first;
    const char* second;
    std::string firstItem, secondItem, firstScreen, secondScreen;
  } orders[] = {
      {"GetRubyKoseki", "GetPeri", "ItemController 18", "ItemController 29", "PanelWall 710",
       "PanelWall 700"},
      {"GetPeri", "GetRubyKoseki", "ItemController 29", "ItemController 18", "PanelWall 700",
       "PanelWall 710"},
  };
  for (const auto& o : orders) {
    SCOPED_TRACE(o.first);
    // A new harness per order, because its constructor resets the shared game state; otherwise the
    // events of the first order would still be raised in the second.
    RoomHarness fresh{"Fixtures/MineChains", {}, "mine-chains"};
    // Starts as selected, so that finding GET_ITEM afterwards proves the step took the selection
    // away.
    fresh.state().itemInfo[Item::PICKEL] = State::SELECT_ITEM;
    fresh.world.Send(fresh.root, o.first);
    EXPECT_EQ(fresh.state().itemInfo[Item::PICKEL], State::GET_ITEM);
    // The saved item string holds one character per item, indexed by item number, so this reads
    // the pickaxe's own entry from the store rather than from memory.
    EXPECT_EQ(fresh.store.GetString(Const::StoreKey::ItemInfo).substr(Item::PICKEL, 1), "1");
    EXPECT_TRUE(fresh.Sent("DeleteItem").empty());
    EXPECT_EQ(fresh.Sent("GetItem"), Strings{o.firstItem + "@0"});

    // Selected again, as the first ore has just put it back to unselected.
    fresh.state().itemInfo[Item::PICKEL] = State::SELECT_ITEM;
    fresh.world.Send(fresh.root, o.second);
    // No frame has run, so the whole exchange must happen within the send itself, at frame 0.
    EXPECT_EQ(fresh.Sent("DeleteItem"), Strings{"ItemController 22@0"});
    EXPECT_EQ(fresh.Sent("GetItem"), (Strings{o.firstItem + "@0", o.secondItem + "@0"}));
    EXPECT_EQ(fresh.Sent("OnScreenButton"), (Strings{o.firstScreen + "@0", o.secondScreen + "@0"}));
    EXPECT_TRUE(fresh.state().eventInfo[41]);
    EXPECT_TRUE(fresh.state().eventInfo[61]);
  }

  // With both ores out a rock still leaves the pickaxe in the bar, and raises nothing.
  RoomHarness mine{"Fixtures/MineChains", {}, "mine-chains"};
  // Raised by hand instead of by taking the ores, so no earlier DeleteItem or GetItem can be in
  // the record.
  mine.state().eventInfo[41] = mine.state().eventInfo[61] = true;
  mine.state().itemInfo[Item::PICKEL] = State::SELECT_ITEM;
  // A copy taken before the message, so the comparison at the end covers every event, not just the
  // two ores'.
  const auto events = mine.state().eventInfo;
  mine.world.Send(mine.root, "GetRock");
  EXPECT_TRUE(mine.Sent("DeleteItem").empty());
  EXPECT_EQ(mine.state().itemInfo[Item::PICKEL], State::GET_ITEM);
  EXPECT_EQ(mine.Sent("GetItem"), Strings{"ItemController 28@0"});
  EXPECT_EQ(mine.Sent("OnScreenButton"), Strings{"PanelWall 700@0"});
  EXPECT_EQ(mine.state().eventInfo, events);
}

// ---- The working stand ----

struct StandCase {
  const char* message;
  const char* piece;      // shown at once
  // Given without the NoBakeStaticObj/ prefix, which the test adds before comparing; the piece
  // above carries its full path.
  const char* fragments;  // shown when pose 3 cracks it, or nullptr
  const char* jewel;      // shown with the fragments, or nullptr
};

class StandTest : public OreStepsTest, public ::testing::WithParamInterface<StandCase> {};

// Counted in frames from the message: effect and sound at 30, the poses at 60, 90 and 120, rest at
// 150 and the view change at 210, which is 3.5 s.
TEST_P(StandTest, WorksThePieceInPosesAndReturnsTo570At3Point5s) {
  const StandCase& c = GetParam();
  engine::GameObject* hammer = room.Find("kobutsu_hammer");
  const glm::vec3 rest = hammer->localPosition;
  // Hides the results of both ores, not just this case's, so that a step showing the other ore's
  // fragments or jewel fails too.
  Hide({c.piece, "NoBakeStaticObj/koseki_kakera", "NoBakeStaticObj/get_item_jewel3_kanetsumae",
        "NoBakeStaticObj/koseki_kakera_peri", "NoBakeStaticObj/get_item_jewel4"});

  Send(c.message);
  EXPECT_TRUE(Shown(c.piece));
  room.Frames(30);
  EXPECT_EQ(Spawned("EFF_Repair"), 1);
  EXPECT_EQ(room.Sent("PlayKakoKosekiSound"), Strings{"AudioMixerController@30"});
  // The effect and sound come first; the tools have not left their rest position yet at frame 30.
  EXPECT_EQ(hammer->localPosition, rest);
  room.Frames(30);  // pose 1, tools enlarged
  ExpectNear(hammer->localPosition, {-3.416f, 1.412f, -18.802f});
  EXPECT_EQ(room.Find("tagane2")->localScale, glm::vec3(1.2f));
  room.Frames(30);  // pose 2
  ExpectNear(room.Find("tagane1")->localPosition, {-2.813f, 1.556f, -18.576f});
  // Frame 119, the last one on which the piece must still be whole.
  room.Frames(29);
  EXPECT_TRUE(Shown(c.piece));
  room.Frames(1);  // pose 3: the piece cracks (or, for the rock, stays)
  // Pose 3 puts the hammer back where pose 1 had it.
  ExpectNear(hammer->localPosition, {-3.416f, 1.412f, -18.802f});
  // With no fragments to take its place, as for the rock, the piece must remain visible.
  EXPECT_EQ(Shown(c.piece), c.fragments == nullptr);
  for (const char* p :
       {"NoBakeStaticObj/koseki_kakera", "NoBakeStaticObj/get_item_jewel3_kanetsumae",
        "NoBakeStaticObj/koseki_kakera_peri", "NoBakeStaticObj/get_item_jewel4"}) {
    // True for the parts named by this case. For KakoKoseki that is koseki_kakera and
    // get_item_jewel3_kanetsumae, while both peri parts must stay hidden; for the rock all four
    // must.
    const bool expected =
        (c.fragments && std::string(p) == std::string("NoBakeStaticObj/") + c.fragments) ||
        (c.jewel && std::string(p) == std::string("NoBakeStaticObj/") + c.jewel);
    EXPECT_EQ(Shown(p), expected) << p;
  }
  room.Frames(30);  // back at rest, unturned, unscaled
  // Compared exactly, so the tools must be restored to their saved rest rather than end up merely
  // close to it.
  EXPECT_EQ(hammer->localPosition, rest);
  EXPECT_EQ(hammer->localScale, glm::vec3(1.0f));
  // A unit quaternion whose w is 1 or -1 is no rotation at all, so this checks that the tool is
  // unturned.
  EXPECT_NEAR(std::abs(room.Find("tagane1")->localRotation.w), 1.0f, 1e-6f);
  // 150 + 59 = 209 frames, one before the view moves.
  room.Frames(59);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 570@210"});
}

INSTANTIATE_TEST_SUITE_P(
    Stand, StandTest,
    ::testing::Values(StandCase{"KakoKoseki", "NoBakeStaticObj/set_item_koseki", "koseki_kakera",
                                "get_item_jewel3_kanetsumae"},
                      StandCase{"KakoKosekiPeri", "NoBakeStaticObj/set_item_koseki_peri",
                                "koseki_kakera_peri", "get_item_jewel4"},
                      StandCase{"KakoRock", "NoBakeStaticObj/set_kako_item_rock", nullptr,
                                nullptr}));

TEST_F(OreStepsTest, PiecesTakenFromTheStandAreHidden) {
  const struct {
    const char* message;
    const char* path;
  } cases[] = {{"UnDispGetItemJewel3Kanetsumae", "NoBakeStaticObj/get_item_jewel3_kanetsumae"},
               {"UnDispGetItemJewel4", "NoBakeStaticObj/get_item_jewel4"},
               {"UnDispKakoDaiRock", "NoBakeStaticObj/set_kako_item_rock"}};
  for (const auto& c : cases) {
    // Checked before the message as well, since a part that was hidden from the start would prove
    // nothing.
    EXPECT_TRUE(Shown(c.path));
    Send(c.message);
    EXPECT_FALSE(Shown(c.path)) << c.message;
  }
}

// ---- The furnace ----

struct FurnaceCase {
  const char* load;
  const char* heat;
  const char* open;
  const char* piece;   // shown by the load, hidden by the open step
  const char* result;  // shown by the open step, or nullptr (the rock burns to smoke)
  int closedScreen;
  int heatedScreen;
};

class FurnaceTest : public OreStepsTest, public ::testing::WithParamInterface<FurnaceCase> {};

// The three steps run back to back on one clock: the load takes frames 0 to 138, the heating 138
// to 198 and the opening 198 to 246.
TEST_P(FurnaceTest, LoadHeatAndOpenWithTheirDoorTurnsAndScreens) {
  const FurnaceCase& c = GetParam();
  engine::GameObject* door = room.Find("kanetsuki_hatch");
  // The hatch rests open, and closing turns it 110 degrees about x; the opening step is therefore
  // checked against no rotation.
  const glm::quat closed = engine::EulerToQuat(glm::vec3(110.0f, 0.0f, 0.0f));
  Hide({c.piece});
  // The rock has no result, and a null path must not reach Find, which builds a string_view from
  // it.
  if (c.result) Hide({c.result});

  Send(c.load);
  EXPECT_TRUE(Shown(c.piece));
  room.Frames(30);
  EXPECT_EQ(room.Sent("PlayTorokkoSharinSound"), Strings{"AudioMixerController@30"});
  // 30 + 48 = 78 frames, which is 1.3 s; the view follows 60 frames later, at 138.
  room.Frames(48);  // the door has closed at 1.3 s
  EXPECT_NEAR(std::abs(glm::dot(door->localRotation, closed)), 1.0f, 1e-5f);
  room.Frames(60);
  EXPECT_EQ(room.Sent("OnScreenButton"),
            Strings{"PanelWall " + std::to_string(c.closedScreen) + "@138"});

  Send(c.heat);
  EXPECT_EQ(Spawned("EFF_HeatFire"), 1);
  ExpectNear(SpawnedAt("EFF_HeatFire").at(0), {-4.746f, 1.247f, -19.43f});
  EXPECT_EQ(room.Sent("PlayKanetsuKosekiSound").size(), 1u);
  room.Frames(60);
  // The record still holds the load's screen change, so the newest entry is the one to compare.
  EXPECT_EQ(room.Sent("OnScreenButton").back(),
            "PanelWall " + std::to_string(c.heatedScreen) + "@198");

  Send(c.open);
  EXPECT_FALSE(Shown(c.piece));
  if (c.result) {
    EXPECT_TRUE(Shown(c.result));
  }
  // The smoke replaces the jewel and comes at once with the open message, whereas the star of a
  // heated jewel is checked when the hatch has finished turning.
  EXPECT_EQ(Spawned("EFFRockSmoke"), c.result ? 0 : 1);
  room.Frames(47);
  // Frame 245: still just the screens of the load and the heating, as the third comes with the end
  // of the turn.
  EXPECT_EQ(room.Sent("OnScreenButton").size(), 2u);
  room.Frames(1);  // open again: back at rest
  EXPECT_NEAR(std::abs(door->localRotation.w), 1.0f, 1e-5f);
  EXPECT_EQ(Spawned("EFFHeatJewelStar"), c.result ? 1 : 0);
  EXPECT_EQ(room.Sent("OnScreenButton").back(), "PanelWall 591@246");
  // The hatch sounds once for the load and once for the opening; heating adds none.
  EXPECT_EQ(room.Sent("PlayTorokkoSharinSound").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Furnace, FurnaceTest,
    ::testing::Values(FurnaceCase{"SetJewel3", "HeatJewel3", "OpenKanetsuHatchForJewel3",
                                  "NoBakeStaticObj/set_item_jewel3_kanetsumae",
                                  "NoBakeStaticObj/get_item_jewel3", 574, 575},
                      FurnaceCase{"SetJewel2", "HeatJewel2", "OpenKanetsuHatchForJewel2",
                                  "NoBakeStaticObj/set_item_jewel2",
                                  "NoBakeStaticObj/get_item_jewel2_heat", 593, 594},
                      FurnaceCase{"SetRock", "HeatRock", "OpenKanetsuHatchForRock",
                                  "NoBakeStaticObj/set_item_rock", nullptr, 597, 598}));

// Taking the heated jewel marks it taken with the same save as the exchange, so a second
// message, or a relaunch, never hands it out again.
TEST_F(OreStepsTest, GetJewel2HeatGivesTheHeatedJewelOnce) {
  Send("GetJewel2Heat");
  EXPECT_EQ(room.Sent("DeleteItem"), Strings{"ItemController 7@0"});
  EXPECT_EQ(room.Sent("GetItem"), Strings{"ItemController 23@0"});
  EXPECT_FALSE(Shown("NoBakeStaticObj/get_item_jewel2_heat"));
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 591@0"});
  // Read from the store, because a relaunch would have the saved string to go by and not the state
  // in memory.
  const std::string saved = room.store.GetString(Const::StoreKey::EventInfo);
  EXPECT_EQ(saved.substr(63, 1), "1");
  EXPECT_EQ(saved.substr(82, 1), "1");

  // The repeated message must leave the counts at one, so neither the exchange nor the removal
  // happens twice.
  Send("GetJewel2Heat");
  EXPECT_EQ(room.Sent("GetItem").size(), 1u);
  EXPECT_EQ(room.Sent("DeleteItem").size(), 1u);
}

// ---- The mine floor and the lamp ----

TEST_F(OreStepsTest, HoruKozanTsutiYamaDigsTheSpot) {
  Send("HoruKozanTsutiYama");
  EXPECT_FALSE(Shown("BakeNoTokiDakeLightStatic/floor_kozan_horutoko"));
  EXPECT_EQ(room.Sent("PlayShovelSound").size(), 1u);
  EXPECT_FALSE(room.state().eventInfo[74]);  // raised by the sender
}

// The key reaches the lamp at 1.5 s and has turned at 1.9 s; the flame goes out, the mine
// dims for 2 s in a cinema, and 0.5 s after that the cinema ends and the view goes to 720.
TEST_F(OreStepsTest, UseLampKeyTurnsTheKeyDimsTheMineAndEndsItsCinema) {
  engine::GameObject* key = room.Find("anime_item_lamp_key");
  auto* lighting = room.Get<KozanController>("Kozan");
  const glm::vec3 rest = key->localPosition;
  // Moved away from its rest on purpose: the step has to put the key back at its starting place
  // before animating it, not start from wherever it was left.
  key->localPosition = glm::vec3(9.0f);
  key->SetActive(false);
  room.Find("NoBakeStaticObj/set_item_lamp_key")->SetActive(false);

  Send("UseLampKey");
  EXPECT_TRUE(key->activeSelf());
  EXPECT_EQ(key->localPosition, rest);
  room.Frames(89);
  EXPECT_TRUE(room.Sent("PlayLampDialSound").empty());
  room.Frames(1);
  ExpectNear(key->localPosition, {-20.06644f, 0.7740089f, -4.101076f});
  EXPECT_EQ(room.Sent("PlayLampDialSound"), Strings{"AudioMixerController@90"});
  // 90 + 23 = 113 frames; on the next, 1.9 s after the message, the animated key gives way to the
  // one set in the lamp.
  room.Frames(23);
  EXPECT_TRUE(key->activeSelf());
  room.Frames(1);
  EXPECT_FALSE(key->activeSelf());
  EXPECT_NEAR(std::abs(glm::dot(key->localRotation,
                                engine::EulerToQuat(glm::vec3(0.0f, -43.217f, 180.0f)))),
              1.0f, 1e-5f);
  EXPECT_TRUE(Shown("NoBakeStaticObj/set_item_lamp_key"));
  // Addressed to the Kozan object by its path, while the cinema goes to a tag that no object in
  // this fixture carries.
  EXPECT_EQ(room.Sent("UnDispEffLampFlame"), Strings{"Room/Kozan@114"});
  EXPECT_EQ(room.Sent("StartCinema"), Strings{"UIController@114"});

  // 114 + 120 = 234 frames, when the 2 s dimming is complete but the cinema must still be running.
  room.Frames(120);
  EXPECT_EQ(lighting->m_LightStatus, Const::Kozan::KURAI);
  EXPECT_TRUE(room.Sent("EndCinema").empty());
  // 234 + 29 = 263 frames, so the end of the cinema and the view change are both due on the next
  // one.
  room.Frames(29);
  EXPECT_TRUE(room.Sent("OnScreenButton").empty());
  room.Frames(1);
  EXPECT_EQ(room.Sent("EndCinema"), Strings{"UIController@264"});
  EXPECT_EQ(room.Sent("OnScreenButton"), Strings{"PanelWall 720@264"});
  EXPECT_FALSE(room.state().eventInfo[59]);  // raised by the sender
}

}  // namespace
}  // namespace game::room
