#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../scene/SceneHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/Enclosure.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RoomView.h"
#include "engine/render/ScreenTransition.h"
#include "engine/render/ZoomCamera.h"
#include "engine/ui/UiDrawList.h"

namespace engine::render_test {
namespace {

class RoomViewTest : public ::testing::Test {
 protected:
  RoomViewTest() {
    camera = world().CreateObject("camera");
    world().AddComponent<Camera>(*camera);
  }
  World& world() { return harness.world; }
  MeshRenderer* Shape(const std::string& name, glm::vec3 at, float alpha = 1.0f) {
    auto o = world().CreateObject(name);
    o->localPosition = at;
    auto* r = world().AddComponent<MeshRenderer>(*o);
    r->m_Color.a = alpha;
    return r;
  }
  // Where a world point lands in normalised device coordinates (x right, y up).
  static glm::vec2 Ndc(const RoomView& v, glm::vec3 p) {
    const glm::vec4 c = v.projection * v.view * glm::vec4(p, 1.0f);
    return glm::vec2(c) / c.w;
  }
  static std::vector<std::string> Names(const std::vector<MeshDrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.renderer->gameObject().name());
    return out;
  }

  scene_test::SceneHarness harness;
  std::shared_ptr<GameObject> camera;
};

TEST_F(RoomViewTest, RightOfTheCameraIsRightOnScreen) {
  struct Case {
    float yaw;
    glm::vec3 right;  // a point that must land right of the centre
    glm::vec3 ahead;  // a point that must land in the centre
  };
  for (const Case& c : {Case{0, {1, 0, 5}, {0, 0, 5}}, Case{90, {5, 0, -1}, {5, 0, 0}},
                        Case{180, {-1, 0, -5}, {0, 0, -5}}}) {
    SCOPED_TRACE(c.yaw);
    camera->SetLocalEulerAngles({0, c.yaw, 0});
    const RoomView v = BuildRoomView(world(), 9.0f / 16.0f);
    EXPECT_GT(Ndc(v, c.right).x, 0.1f);
    EXPECT_NEAR(Ndc(v, c.ahead).x, 0.0f, 1e-4f);
    EXPECT_GT(Ndc(v, c.ahead + glm::vec3(0, 1, 0)).y, 0.1f);  // up is up
  }
  camera->SetLocalEulerAngles({30, 0, 0});  // a positive pitch looks down
  EXPECT_GT(Ndc(BuildRoomView(world(), 1.0f), {0, 0, 5}).y, 0.1f);
}

TEST_F(RoomViewTest, SeeThroughShapesComeBackToFrontAfterTheOpaqueOnes) {
  Shape("wall", {0, 0, 9});
  Shape("glassNear", {0, 0, 2}, 0.5f);
  Shape("glassFar", {0, 0, 6}, 0.5f);
  Shape("glassNearest", {0, 0, 1}, 0.5f);
  Shape("gone", {0, 0, 4}, 0.0f);
  Shape("burnt", {0, 0, 4})->material().SetFloat("_Progress", 0.0f);
  Shape("burning", {0, 0, 4})->material().SetFloat("_Progress", 0.4f);
  const RoomView v = BuildRoomView(world(), 1.0f);
  EXPECT_EQ(Names(v.opaque), std::vector<std::string>{"wall"});
  EXPECT_EQ(Names(v.transparent),
            (std::vector<std::string>{"glassFar", "burning", "glassNear", "glassNearest"}));
}

TEST_F(RoomViewTest, WhatAZoomCameraShowsIsDrawnByItAloneWhileItIsShown) {
  Shape("wall", {0, 0, 9});
  auto group = world().CreateObject("ItemCameraGrp");
  auto zoom = world().CreateObject("ItemCamera", group.get());
  world().AddComponent<ZoomCamera>(*zoom);
  auto model = world().CreateObject("item_big_diamond", group.get());
  model->localPosition = {0, 0, 1};
  world().AddComponent<MeshRenderer>(*model);

  EXPECT_EQ(Names(BuildRoomView(world(), 1.0f).opaque), std::vector<std::string>{"wall"});
  const std::vector<RoomView> zooms = BuildZoomViews(world(), 1.0f);
  ASSERT_EQ(zooms.size(), 1u);
  EXPECT_EQ(zooms[0].camera, zoom->GetComponent<ZoomCamera>());
  EXPECT_EQ(Names(zooms[0].opaque), std::vector<std::string>{"item_big_diamond"});

  zoom->SetActive(false);  // the group is part of the room again, and nothing is zoomed
  EXPECT_EQ(Names(BuildRoomView(world(), 1.0f).opaque),
            (std::vector<std::string>{"wall", "item_big_diamond"}));
  EXPECT_TRUE(BuildZoomViews(world(), 1.0f).empty());
}

// The mine's closed walls, 10 x 4 x 10 about (0, 0, 20), inside out, with the tunnel beyond them
// still in the camera's view.
TEST_F(RoomViewTest, FromInsideAnEnclosureOnlyWhatReachesIntoItIsDrawn) {
  MeshRenderer* walls = Shape("walls", {0, 0, 20});
  walls->gameObject().localScale = {-10, -4, -10};
  world().AddComponent<Enclosure>(walls->gameObject());
  const struct {
    const char* name;
    glm::vec3 at, scale;
    bool seenFromInside;
  } cases[] = {
      {"lamp", {1, 0, 22}, {0.2f, 0.2f, 0.2f}, true},
      {"track", {0, -1.9f, 30}, {0.5f, 0.1f, 12}, true},  // runs out through the wall: kept
      {"tunnel", {0, 0, 40}, {6, 4, 10}, false},
      {"shop", {30, 0, 20}, {8, 4, 8}, false},
      {"justOutside", {0, 0, 25.2f}, {1, 1, 0.2f}, false},
  };
  std::vector<std::string> inside{"walls"}, outside{"walls"};
  for (const auto& c : cases) {
    Shape(c.name, c.at)->gameObject().localScale = c.scale;
    if (c.seenFromInside) inside.emplace_back(c.name);
  }
  // Fire beyond the wall, and one inside.
  const auto Fire = [this](const std::string& name, glm::vec3 at) {
    auto o = world().CreateObject(name);
    o->localPosition = at;
    auto* p = world().AddComponent<ParticleSystem>(*o);
    p->m_Loop = true;
    p->m_Rate = 20.0f;
    p->m_Speed = 0.2f;
  };
  Fire("furnace", {0, 0, 40});
  Fire("candle", {2, 0, 22});
  harness.RunFrames(30);
  const auto emitters = [](const RoomView& v) {
    std::vector<std::string> out;
    for (const auto& e : v.emitters) out.push_back(e.system->gameObject().name());
    return out;
  };
  // Looking along +z from inside the walls (the camera's far side of the room is behind it).
  camera->localPosition = {0, 0, 16};
  RoomView v = BuildRoomView(world(), 1.0f);
  EXPECT_EQ(Names(v.opaque), inside);
  EXPECT_EQ(emitters(v), (std::vector<std::string>{"candle"}));
  // From outside (the tunnel's end, looking back at the mine) nothing is left out for the walls.
  camera->localPosition = {0, 0, 50};
  camera->SetLocalEulerAngles({0, 180, 0});
  v = BuildRoomView(world(), 1.0f);
  EXPECT_EQ(v.opaque.size(), 1u + std::size(cases) - 1u);  // all but the shop, out of view
  EXPECT_EQ(emitters(v).size(), 2u);
  // Standing in the wall itself is not inside; nor is an enclosure switched off.
  camera->SetLocalEulerAngles({0, 0, 0});
  camera->localPosition = {0, 0, 15};
  EXPECT_GT(BuildRoomView(world(), 1.0f).opaque.size(), inside.size());
  camera->localPosition = {0, 0, 16};
  world().FindByPath("walls")->GetComponent<Enclosure>()->SetEnabled(false);
  EXPECT_GT(BuildRoomView(world(), 1.0f).opaque.size(), inside.size());
  world().FindByPath("walls")->GetComponent<Enclosure>()->SetEnabled(true);

  // A window in the right-hand wall, with a street beyond it: looking at the window, what lies
  // outside is drawn; looking along the wall past it, not.
  auto window = world().CreateObject("window");
  window->localPosition = {5, 0, 17};
  window->localScale = {0.1f, 1, 1};
  world().FindByPath("walls")->GetComponent<Enclosure>()->m_Openings = {ObjectRef(window.get())};
  Shape("street", {20, 0, 21})->gameObject().localScale = {4, 4, 4};
  const auto sees = [&](const std::string& name) {
    const std::vector<std::string> seen = Names(BuildRoomView(world(), 1.0f).opaque);
    return std::find(seen.begin(), seen.end(), name) != seen.end();
  };
  camera->SetLocalEulerAngles({0, 90, 0});  // towards +x: the window and the street
  EXPECT_TRUE(sees("street"));
  window->localPosition = {-5, 0, 17};  // the window in the other wall, behind the camera
  EXPECT_FALSE(sees("street"));
}

TEST_F(RoomViewTest, EmittersComeBackToFrontAndBlendedParticlesToo) {
  const auto Emitter = [this](const std::string& name, glm::vec3 at, ParticleBlend blend) {
    auto o = world().CreateObject(name);
    o->localPosition = at;
    auto* p = world().AddComponent<ParticleSystem>(*o);
    p->m_Loop = true;
    p->m_Rate = 20.0f;
    p->m_Speed = 1.0f;
    p->m_Spread = 180.0f;
    p->m_Blend = blend;
    return o;
  };
  Emitter("steamNear", {0, 0, 2}, ParticleBlend::Alpha);
  Emitter("fireFar", {0, 0, 7}, ParticleBlend::Additive);
  const auto hidden = Emitter("hidden", {0, 0, 4}, ParticleBlend::Alpha);
  hidden->SetActive(false);
  auto clock = world().CreateObject("clock");  // keeps time, emits nothing
  world().AddComponent<ParticleSystem>(*clock)->m_Loop = true;
  harness.RunFrames(30);

  const RoomView v = BuildRoomView(world(), 1.0f);
  ASSERT_EQ(v.emitters.size(), 2u);
  EXPECT_EQ(v.emitters[0].system->gameObject().name(), "fireFar");
  EXPECT_EQ(v.emitters[1].system->gameObject().name(), "steamNear");
  const EmitterDrawItem& steam = v.emitters[1];
  ASSERT_GT(steam.end - steam.begin, 5u);
  for (std::size_t i = steam.begin + 1; i < steam.end; ++i)
    EXPECT_GE(v.particles[i - 1].position.z, v.particles[i].position.z);
  // Particles are the room's, not the interface's: no tap can land on one.
  EXPECT_TRUE(BuildUiDrawList(world()).empty());
}

TEST_F(RoomViewTest, TheTransitionCoversNothingUntilItsIrisClosesAndAllAtTheEnd) {
  const struct {
    float cutoff;
    float least, most;
  } cases[] = {
      {0.0f, 0.0f, 0.0f},  {1.0f, 0.0f, 0.0f},          {kIrisOpenAt, 0.0f, 0.0f},
      {2.15f, 0.3f, 0.7f},  // half way through the closing
      {2.4f, 0.85f, 1.0f}, {kIrisClosedAt, 1.0f, 1.0f}, {3.0f, 1.0f, 1.0f},
  };
  for (const float aspect : {9.0f / 16.0f, 16.0f / 9.0f}) {
    float last = 0.0f;
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "cut-off " << c.cutoff << " aspect " << aspect);
      const float covered = TransitionCoverage(c.cutoff, aspect);
      EXPECT_GE(covered, c.least);
      EXPECT_LE(covered, c.most);
      EXPECT_GE(covered, last);  // never opens as the cut-off rises
      last = covered;
    }
  }
  // Half closed, the middle is still seen and the corners are dark.
  EXPECT_EQ(IrisShade(IrisClosing(2.15f), 0.0f), 0.0f);
  EXPECT_EQ(IrisShade(IrisClosing(2.15f), 1.0f), 1.0f);
  EXPECT_EQ(IrisClosing(std::nanf("")), 0.0f);
}

TEST_F(RoomViewTest, APartsSunShinesOnlyOnWhatLiesInThatPart) {
  // Room/Shop holds a wall, its sun and its ambient light; Room/Mine lies far away.
  auto room = world().CreateObject("Room");
  auto shop = world().CreateObject("Shop", room.get());
  auto mine = world().CreateObject("Mine", room.get());
  const auto Part = [this](GameObject* parent, const char* name, glm::vec3 at) {
    auto o = world().CreateObject(name, parent);
    o->localPosition = at;
    world().AddComponent<MeshRenderer>(*o);
    return o;
  };
  Part(shop.get(), "shopWall", {0, 0, 5})->localScale = {10, 4, 10};
  Part(room.get(), "shopShelf", {1, 0, 4});  // in the shop, though not kept under it
  Part(mine.get(), "mineWall", {-20, 0, 40});
  auto lights = world().CreateObject("Lights", shop.get());
  auto sun = world().CreateObject("sun", lights.get());
  world().AddComponent<Light>(*sun)->m_Type = LightType::Directional;
  auto ambient = world().CreateObject("ambient", lights.get());
  auto* a = world().AddComponent<Light>(*ambient);
  a->m_Type = LightType::Ambient;
  a->m_Intensity = 0.5f;
  auto everywhere = world().CreateObject("everywhere");  // a root's light: no part of its own
  world().AddComponent<Light>(*everywhere)->m_Type = LightType::Directional;

  const RoomView v = BuildRoomView(world(), 1.0f);
  EXPECT_EQ(v.ambient, glm::vec3(0.5f));  // ambient light is everywhere alike
  std::vector<std::string> sunlit, lit;
  for (const MeshDrawItem& item : v.opaque) {
    if (item.directional[0] > 0.0f) sunlit.push_back(item.renderer->gameObject().name());
    if (item.directional[1] > 0.0f) lit.push_back(item.renderer->gameObject().name());
  }
  EXPECT_EQ(sunlit, (std::vector<std::string>{"shopWall", "shopShelf"}));
  EXPECT_EQ(lit, (std::vector<std::string>{"shopWall", "mineWall", "shopShelf"}));
}

// The camera at the origin looks along +z with a square view 60 degrees wide: at 10 ahead the
// view's edges lie 5.77 to either side, and a unit box centred 6.5 out still reaches in.
TEST_F(RoomViewTest, ShapesWhollyOutOfViewAreLeftOutAndThoseReachingInAreKept) {
  const struct {
    const char* name;
    glm::vec3 at, scale, turn;
    bool seen;
  } cases[] = {
      {"edgeLeft", {-6.5f, 0, 10}, {1, 1, 1}, {}, true},
      {"edgeRight", {6.5f, 0, 10}, {1, 1, 1}, {}, true},
      {"edgeTop", {0, 6.5f, 10}, {1, 1, 1}, {}, true},
      {"outRight", {8, 0, 10}, {1, 1, 1}, {}, false},
      {"outBelow", {0, -8, 10}, {1, 1, 1}, {}, false},
      {"behind", {0, 0, -3}, {1, 1, 1}, {}, false},
      // Around the camera: the room's inside-out box, and a beam from behind into the view.
      {"room", {0, 0, 0}, {-20, -20, -20}, {}, true},
      {"beam", {0, 0, -4}, {0.2f, 0.2f, 10}, {}, true},
      // A plank across the edge is seen; turned to run along the line of sight beside the view,
      // it is not.
      {"plank", {8.5f, 0, 10}, {6, 0.2f, 0.2f}, {}, true},
      {"plankTurned", {8.5f, 0, 10}, {6, 0.2f, 0.2f}, {0, 90, 0}, false},
      {"beyondFar", {0, 0, 600}, {1, 1, 1}, {}, false},
      {"acrossFar", {0, 0, 505}, {20, 20, 20}, {}, true},
  };
  std::vector<std::string> seen;
  for (const auto& c : cases) {
    MeshRenderer* r = Shape(c.name, c.at);
    r->gameObject().localScale = c.scale;
    r->gameObject().SetLocalEulerAngles(c.turn);
    if (c.seen) seen.emplace_back(c.name);
  }
  EXPECT_EQ(Names(BuildRoomView(world(), 1.0f).opaque), seen);

  // Each view is culled anew: turned round, the camera sees what was behind it; a shape moved
  // into the view is drawn where it now is.
  camera->SetLocalEulerAngles({0, 180, 0});
  world().FindByPath("outRight")->localPosition = {5, 0, -10};
  EXPECT_EQ(Names(BuildRoomView(world(), 1.0f).opaque),
            (std::vector<std::string>{"outRight", "behind", "room", "beam"}));
  // A wider screen sees further to the sides.
  camera->SetLocalEulerAngles({0, 0, 0});
  world().FindByPath("outRight")->localPosition = {8, 0, 10};
  const std::vector<std::string> wide = Names(BuildRoomView(world(), 16.0f / 9.0f).opaque);
  EXPECT_NE(std::find(wide.begin(), wide.end(), "outRight"), wide.end());
}

TEST_F(RoomViewTest, EachShapeNamesThePointLightsThatReachItsBoxAndGetsTheMeshItsLightAndSizeNeed) {
  const auto Lamp = [this](const char* name, glm::vec3 at, float range, float intensity) {
    auto o = world().CreateObject(name);
    o->localPosition = at;
    auto* l = world().AddComponent<Light>(*o);
    l->m_Range = range;
    l->m_Intensity = intensity;
  };
  auto sun = world().CreateObject("sun");  // not a point light: takes no place in the bits
  world().AddComponent<Light>(*sun)->m_Type = LightType::Directional;
  Lamp("left", {-4, 0, 9}, 3.0f, 1.0f);
  Lamp("off", {0, 0, 9}, 50.0f, 0.0f);  // gives no light
  Lamp("right", {4, 0, 9}, 3.0f, 1.0f);
  const struct {
    const char* name;
    glm::vec3 at, scale;
    std::uint32_t lights;
    MeshDetail detail;
  } cases[] = {
      // A wall across the view: both lamps reach it and their pools show on it.
      {"wall", {0, 0, 10}, {12, 6, 0.2f}, 0b101u, MeshDetail::Fine},
      // A small box beside the left lamp: reached, but too small for the pool to bend on it.
      {"box", {-4, -1.5f, 9}, {0.3f, 0.3f, 0.3f}, 0b001u, MeshDetail::Coarse},
      // A post whose middle is out of the right lamp's range while its end is in.
      {"post", {4, -4.5f, 9}, {0.2f, 4, 0.2f}, 0b100u, MeshDetail::Fine},
      // Beyond both ranges.
      {"far", {0, 0, 30}, {4, 4, 0.2f}, 0u, MeshDetail::Coarse},
      // About 35 pixels across on a picture 1920 high, and three.
      {"cup", {0, -1, 30}, {0.6f, 0.6f, 0.6f}, 0u, MeshDetail::Small},
      {"seed", {0, 1, 30}, {0.05f, 0.05f, 0.05f}, 0u, MeshDetail::Tiny},
  };
  for (const auto& c : cases) Shape(c.name, c.at)->gameObject().localScale = c.scale;
  const RoomView v = BuildRoomView(world(), 1.0f, 1920.0f);
  ASSERT_EQ(v.opaque.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(v.opaque[i].pointLights, cases[i].lights);
    EXPECT_EQ(v.opaque[i].detail, cases[i].detail);
  }
  // Where the picture's size is not known, no shape is taken for small.
  EXPECT_EQ(BuildRoomView(world(), 1.0f).opaque.back().detail, MeshDetail::Coarse);
}

TEST_F(RoomViewTest, NoShownCameraNoRoom) {
  Shape("wall", {0, 0, 9});
  camera->SetActive(false);
  const RoomView v = BuildRoomView(world(), 1.0f);
  EXPECT_EQ(v.camera, nullptr);
  EXPECT_TRUE(v.opaque.empty());
}

}  // namespace
}  // namespace engine::render_test
