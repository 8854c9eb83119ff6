// The room tree shipped in content/ is well-formed for the code that drives it: every part is
// found, the moving parts rest where their turns and restores agree, the places the steps meet
// line up, and the effects the steps spawn end as their kind should.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Math.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryStore.h"
#include "game/GameRegistration.h"
#include "game/core/ApplicationController.h"

namespace game::room {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ShippedRoom : public ::testing::Test {
 protected:
  ShippedRoom()
      : content(ESCAPE_CONTENT_DIR),
        world(engine::World::Services{&registry, &content, &store, nullptr, {}, 1}) {
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    ApplicationController::ResetShared();
    world.log().SetSink(
        [this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
  }
  ~ShippedRoom() override { ApplicationController::ResetShared(); }

  engine::GameObject* Room() {
    if (!room) room = world.Instantiate("Room/Room", nullptr);
    return room;
  }
  engine::GameObject& Part(const std::string& path) {
    engine::GameObject* o = Room()->FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    static engine::GameObject none(world, "none");
    return o ? *o : none;
  }
  static glm::vec3 WorldPos(const engine::GameObject& o) { return glm::vec3(o.WorldMatrix()[3]); }

  engine::ComponentRegistry registry;
  engine::ContentLibrary content;
  engine::MemoryStore store;
  engine::World world;
  engine::GameObject* room = nullptr;
  std::vector<std::string> log;
};

bool Identity(const glm::quat& q) {
  return glm::abs(glm::abs(q.w) - 1.0f) < 1e-6f;
}

TEST_F(ShippedRoom, EveryPartTheComponentsFindIsThere) {
  ASSERT_NE(Room(), nullptr);
  // The mine's lighting finds its surfaces the first time it acts; the bird finds its foot and
  // jewel when it wakes, the room controller its hundred parts.
  world.Send(Room()->FindChild("Mine/Kozan"), "StartInitProc");
  world.Frame(kFrame);
  for (const std::string& line : log) ADD_FAILURE() << line;
}

TEST_F(ShippedRoom, MovingPartsRestUnturnedUnderAnUnturnedRootAtTheOrigin) {
  ASSERT_NE(Room(), nullptr);
  EXPECT_EQ(Room()->localPosition, glm::vec3(0.0f));
  EXPECT_TRUE(Identity(Room()->localRotation));
  EXPECT_EQ(Room()->localScale, glm::vec3(1.0f));
  // Parts turned "to" or "by" angles at run time, whose closed pose the restores call identity.
  const char* turned[] = {"torikago_hatch",
                          "dial_hako_futa",
                          "attache_case",
                          "attache_case/attache_case_futa",
                          "attache_case/attache_case_futa/attache_case_lock",
                          "pendanto",
                          "kinko_hiraki/kinko_dial",
                          "door",
                          "Shop/hatch/kodo_hatch",
                          "tori_okimono_daiza1",
                          "tori_okimono_daiza4",
                          "dial_hako_dial1",
                          "dial_hako_dial6",
                          "kobutsu_hammer",
                          "tagane1",
                          "tagane2",
                          "kinko_hiraki",
                          "takarabako_futa"};
  for (const char* path : turned) {
    engine::GameObject& part = Part(path);
    EXPECT_TRUE(Identity(part.localRotation)) << path;
    for (const engine::GameObject* p = part.parent(); p; p = p->parent())
      EXPECT_TRUE(Identity(p->localRotation)) << path << " under " << p->Path();
  }
  // The hammer and chisels are scaled to 1.2 and back to 1 by the stand's poses.
  for (const char* tool : {"kobutsu_hammer", "tagane1", "tagane2"})
    EXPECT_EQ(Part(tool).localScale, glm::vec3(1.0f)) << tool;
  // The furnace door rests open, the way the restore puts it.
  EXPECT_NEAR(glm::abs(glm::dot(engine::EulerToQuat({-110.0f, 0.0f, 0.0f}),
                                Part("kanetsuki_hatch").localRotation)),
              1.0f, 1e-5f);
}

TEST_F(ShippedRoom, PlacesWhereTheStepsMeetLineUp) {
  ASSERT_NE(Room(), nullptr);
  // The bird pecks at this pose with its right foot on jewel 1, then carries it off.
  engine::GameObject& bird = Part("Shop/bird");
  bird.localPosition = {-4.096f, 2.2455f, -3.6444f};
  bird.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 foot =
      WorldPos(Part("Shop/bird/birdArmature/Bone/upLeg.R/lowLeg.R/lowLeg.R_end"));
  EXPECT_LT(glm::distance(foot, WorldPos(Part("get_item_jewel1"))), 0.03f);
  // The key set in the lamp sits where the lamp key's animation ends.
  EXPECT_LT(glm::distance(WorldPos(Part("NoBakeStaticObj/set_item_lamp_key")),
                          glm::vec3(-20.06644f, 0.7740089f, -4.101076f)),
            1e-4f);
  // The hatch's jewel-leaf sparkle is spawned over the middle of its lid.
  const glm::vec3 leaf = WorldPos(Part("Shop/hatch/kodo_hatch/kodo_hatch_leaf"));
  EXPECT_LT(glm::distance(glm::vec2(leaf.x, leaf.z), glm::vec2(1.7314f, -3.598f)), 0.05f);
  // The books' places, which the answer to the bookshelf reads.
  const float bookZ[] = {-2.439492f, -2.349769f, -2.260404f, -2.170779f};
  for (int i = 0; i < 4; ++i) {
    const std::string path = "hondana_book" + std::to_string(i + 1);
    EXPECT_FLOAT_EQ(Part(path).localPosition.z, bookZ[i]) << path;
    EXPECT_FLOAT_EQ(Part(path).localPosition.y, Part("hondana_book1").localPosition.y) << path;
  }
  // What rises or slides rests on the other side of where it is moved to.
  const struct {
    const char* path;
    float movedToY;
    bool restsBelow;
  } moves[] = {{"kinko_dia_ugoku_dai", 0.2474f, true},
               {"tori_okimono_daiza1", 0.9916f, true},
               {"tori_okimono_daiza4", 0.9916f, true},
               {"hondana_gate", 2.284f, true},
               {"door/door_slide_ita", -1.488f, false}};
  for (const auto& m : moves) {
    const float y = Part(m.path).localPosition.y;
    EXPECT_EQ(y < m.movedToY, m.restsBelow) << m.path << " rests at y " << y;
  }
}

TEST_F(ShippedRoom, OneShotEffectsGoBackToThePoolAndLoopingOnesStay) {
  const auto holder = world.CreateObject("Effect", nullptr);
  auto* pool = world.AddComponent<engine::EffectPool>(*holder);
  ASSERT_NE(pool, nullptr);
  const struct {
    const char* name;
    bool loops;
  } effects[] = {{"EFF_tea_steam", true},     {"EFF_ShinyStarPearl", true},
                 {"EFF_Lamp_Flame", true},    {"EFFKozanJewelStar", true},
                 {"EFFLeafJewelStar", false}, {"EFF_RockHit", false},
                 {"EFF_Repair", false},       {"EFF_HeatFire", false},
                 {"EFFHeatJewelStar", false}, {"EFFRockSmoke", false}};
  std::vector<engine::GameObject*> spawned;
  for (const auto& e : effects) {
    spawned.push_back(pool->Spawn(e.name, glm::vec3(0.0f), glm::vec3(-90.0f, 0.0f, 0.0f)));
    ASSERT_NE(spawned.back(), nullptr) << e.name;
  }
  // Long enough for every one-shot to have died out and been noticed.
  for (int i = 0; i < 6 * 60; ++i) world.Frame(kFrame);
  for (std::size_t i = 0; i < spawned.size(); ++i)
    EXPECT_EQ(pool->IsSpawned(spawned[i]), effects[i].loops) << effects[i].name;
  // The loops the owners do not hold are returned by tag at every set-up.
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    const std::string name = effects[i].name;
    const bool ownerless = name == "EFF_Lamp_Flame" || name == "EFFKozanJewelStar";
    if (ownerless) {
      EXPECT_TRUE(spawned[i]->CompareTag("EFFLoop")) << name;
    }
  }
  for (const std::string& line : log) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace game::room
