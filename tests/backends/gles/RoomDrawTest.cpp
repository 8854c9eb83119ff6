// The room drawn into a framebuffer without a window, read back pixel by pixel: the camera's
// transition and the particles as the player sees them.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "backends/gles/GlesRenderer.h"
#include "bench/draw/OffscreenContext.h"
#include "engine/app/EngineComponents.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenTransition.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace backends::gles {
namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 160;

using Pixel = std::array<int, 3>;

// A camera looking at a grey wall lit evenly, nothing else.
class RoomDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context.ok()) GTEST_SKIP() << "no offscreen OpenGL ES 3.0: " << context.error();
    log.SetSink([](engine::LogLevel, std::string_view) {});  // the fixture has no font
    renderer = std::make_unique<GlesRenderer>(ESCAPE_TEST_FIXTURES "/desktop", log);
    engine::RegisterEngineComponents(registry);
    auto camera = world.CreateObject("camera");
    world.AddComponent<engine::Camera>(*camera);
    transition = world.AddComponent<engine::ScreenTransition>(*camera);
    auto wall = world.CreateObject("wall");
    wall->localPosition = {0, 0, 4};
    wall->localScale = {20, 20, 0.1f};
    wallColor = &world.AddComponent<engine::MeshRenderer>(*wall)->m_Color;
    *wallColor = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    auto ambient = world.CreateObject("ambient");
    world.AddComponent<engine::Light>(*ambient)->m_Type = engine::LightType::Ambient;
  }
  engine::ParticleSystem* Emitter(glm::vec3 at, engine::ParticleBlend blend) {
    auto o = world.CreateObject("emitter");
    o->localPosition = at;
    auto* p = world.AddComponent<engine::ParticleSystem>(*o);
    p->m_Loop = true;
    p->m_Burst = 1;
    p->m_StartLifetime = 100.0f;
    p->m_StartSize = 1.0f;
    p->m_EndSize = 1.0f;
    p->m_StartColor = p->m_EndColor = engine::Color{1.0f, 0.6f, 0.2f, 1.0f};
    p->m_Blend = blend;
    return p;
  }
  void Draw() {
    renderer->Draw(world, kWidth, kHeight);
    glFinish();
  }
  // x, y from the top left, as on screen.
  Pixel At(int x, int y) const {
    std::array<unsigned char, 4> rgba{};
    glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2]};
  }

  OffscreenContext context{kWidth, kHeight};
  engine::Log log;
  std::unique_ptr<GlesRenderer> renderer;
  engine::ComponentRegistry registry;
  engine::World world{engine::World::Services{&registry, nullptr, nullptr, nullptr,
                                              engine::Device{kWidth, kHeight}, 1}};
  engine::ScreenTransition* transition = nullptr;
  engine::Color* wallColor = nullptr;
};

TEST_F(RoomDrawTest, TheTransitionDarkensTheViewByItsCutoffAndNothingWhenOff) {
  const Pixel grey = {128, 128, 128};
  const struct {
    bool on;
    float cutoff;
    Pixel middle, corner;
  } cases[] = {
      {false, 2.5f, grey, grey},           // switched off: whatever the cut-off
      {true, 0.0f, grey, grey},            // on, but open
      {true, 2.15f, grey, {0, 0, 0}},      // half closed: the middle seen, the corners dark
      {true, 2.5f, {0, 0, 0}, {0, 0, 0}},  // covered
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "on " << c.on << " cut-off " << c.cutoff);
    transition->SetOn(c.on);
    transition->SetCutoff(c.cutoff);
    Draw();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(At(kWidth / 2, kHeight / 2)[i], c.middle[i], 3);
      EXPECT_NEAR(At(1, 1)[i], c.corner[i], 3);
      EXPECT_NEAR(At(kWidth - 2, kHeight - 2)[i], c.corner[i], 3);
    }
  }
}

TEST_F(RoomDrawTest, AParticleIsARoundSpriteAddedOrBlendedAndHiddenBehindTheWall) {
  *wallColor = engine::Color{0.2f, 0.2f, 0.2f, 1.0f};
  engine::ParticleSystem* fire = Emitter({0, 0, 3}, engine::ParticleBlend::Additive);
  Draw();
  const Pixel middle = At(kWidth / 2, kHeight / 2);
  // Added light: brighter than the wall and the flame's colour on top of it.
  EXPECT_GT(middle[0], 200);
  EXPECT_GT(middle[0], middle[2] + 80);
  // Round and soft, not a square: along the diagonal, where the square's corner would reach,
  // the wall shows as it is. The sprite is 1 unit wide at 3 units: about 46 pixels here.
  const int reach = 19;
  const Pixel edge = At(kWidth / 2 + reach, kHeight / 2 + reach);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(edge[i], 51, 6);

  // Blended: the colour itself covers the wall at the middle.
  fire->m_Blend = engine::ParticleBlend::Alpha;
  Draw();
  const Pixel covered = At(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(covered[0], 255, 6);
  EXPECT_NEAR(covered[1], 153, 8);
  EXPECT_NEAR(covered[2], 51, 8);

  // Behind the wall it is not seen.
  fire->gameObject().localPosition = {0, 0, 6};
  Draw();
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(At(kWidth / 2, kHeight / 2)[i], 51, 2);
}

TEST_F(RoomDrawTest, ParticlesWriteNoDepthSoThoseBehindStillShow) {
  *wallColor = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
  // A stream flying at the camera: the oldest particle, drawn first, is the nearest. Were depth
  // written, it would hide the one behind it, drawn after.
  engine::ParticleSystem* stream = Emitter({0, 0, 3}, engine::ParticleBlend::Additive);
  stream->gameObject().SetLocalEulerAngles({0, 180, 0});
  stream->m_Burst = 0;
  stream->m_Rate = 1.0f;
  stream->m_Speed = 1.0f;
  stream->m_SpeedJitter = 0.0f;
  stream->m_StartColor = stream->m_EndColor = engine::Color{0.4f, 0.4f, 0.4f, 1.0f};
  for (int i = 0; i < 90; ++i) world.Frame(1.0f / 60.0f);  // two particles, at 1.5 and 2.5
  Draw();
  EXPECT_NEAR(At(kWidth / 2, kHeight / 2)[0], 204, 6);
}

TEST_F(RoomDrawTest, EachShapeIsLitByThePointLightsThatReachItAndOnlyThose) {
  // The wall just fills the view, its grid a vertex every 0.75 across. A lamp far behind the
  // camera comes first in the tree and reaches nothing, so the red and the green lamps are the
  // second and third point lights: each must light its own side and nothing else.
  wallColor->a = 1.0f;
  world.FindByPath("wall")->localScale = {3, 5, 0.1f};
  const auto Lamp = [this](const char* name, glm::vec3 at, engine::Color color) {
    auto o = world.CreateObject(name);
    o->localPosition = at;
    auto* l = world.AddComponent<engine::Light>(*o);
    l->m_Color = color;
    l->m_Intensity = 3.0f;
    l->m_Range = 1.2f;
  };
  Lamp("nowhere", {0, 0, -30}, engine::Color{0, 0, 1, 1});
  Lamp("red", {-0.75f, 0, 3.2f}, engine::Color{1, 0, 0, 1});
  Lamp("green", {0.75f, 0, 3.2f}, engine::Color{0, 1, 0, 1});
  Draw();
  const Pixel left = At(19, kHeight / 2), right = At(kWidth - 20, kHeight / 2),
              middle = At(kWidth / 2, kHeight / 2);
  EXPECT_GT(left[0], left[1] + 20);
  EXPECT_NEAR(left[1], 128, 3);
  EXPECT_GT(right[1], right[0] + 20);
  EXPECT_NEAR(right[0], 128, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(middle[i], 128, 4);
  EXPECT_NEAR(left[2], 128, 3);  // the far blue lamp reaches neither side
}

TEST_F(RoomDrawTest, AShapeReachingInOverTheEdgeOfTheViewIsDrawn) {
  // At 3 ahead the view's left edge lies 0.975 to the left; the box's middle is well beyond it
  // and its right face 0.15 inside.
  auto box = world.CreateObject("box");
  box->localPosition = {-1.325f, 0, 3};
  auto* r = world.AddComponent<engine::MeshRenderer>(*box);
  r->m_Color = engine::Color{0, 0, 0, 1};
  r->m_EmissionColor = engine::Color{1, 0, 0, 1};
  Draw();
  EXPECT_GT(At(1, kHeight / 2)[0], 240);
  EXPECT_LT(At(1, kHeight / 2)[1], 10);
  EXPECT_NEAR(At(20, kHeight / 2)[0], 128, 3);  // the wall beside it
}

}  // namespace
}  // namespace backends::gles
