#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/SceneHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RoomView.h"
#include "engine/render/ZoomCamera.h"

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
  Shape("behind", {0, 0, -3}, 0.5f);
  Shape("gone", {0, 0, 4}, 0.0f);
  Shape("burnt", {0, 0, 4})->material().SetFloat("_Progress", 0.0f);
  Shape("burning", {0, 0, 4})->material().SetFloat("_Progress", 0.4f);
  const RoomView v = BuildRoomView(world(), 1.0f);
  EXPECT_EQ(Names(v.opaque), std::vector<std::string>{"wall"});
  EXPECT_EQ(Names(v.transparent),
            (std::vector<std::string>{"glassFar", "burning", "glassNear", "behind"}));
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

TEST_F(RoomViewTest, NoShownCameraNoRoom) {
  Shape("wall", {0, 0, 9});
  camera->SetActive(false);
  const RoomView v = BuildRoomView(world(), 1.0f);
  EXPECT_EQ(v.camera, nullptr);
  EXPECT_TRUE(v.opaque.empty());
}

}  // namespace
}  // namespace engine::render_test
