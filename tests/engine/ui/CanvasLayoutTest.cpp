#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../scene/SceneHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine::ui_test {
namespace {

using scene_test::SceneHarness;

struct ScaleCase {
  int width;
  int height;
  ScreenMatchMode mode;
  float match;
  float expected;
};

TEST(CanvasScaleTest, ScaleFitsTheReferenceAsTheModeAsks) {
  // Reference 750 x 1334. On 1536 x 2048 the width ratio is 2.048, the height ratio 1.53523.
  const ScaleCase cases[] = {
      {750, 1334, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
      {1500, 2668, ScreenMatchMode::MatchWidthOrHeight, 0.3f, 2.0f},
      {1536, 2048, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.048f},
      {1536, 2048, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2048.0f / 1334.0f},
      {1536, 2048, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.048f * 2048 / 1334)},
      {1536, 2048, ScreenMatchMode::MatchWidthOrHeight, 0.25f,
       std::pow(2.048f, 0.75f) * std::pow(2048.0f / 1334.0f, 0.25f)},
      {1536, 2048, ScreenMatchMode::MatchWidthOrHeight, 3.0f, 2048.0f / 1334.0f},  // clamped
      {1536, 2048, ScreenMatchMode::Expand, 0.0f, 2048.0f / 1334.0f},
      {1536, 2048, ScreenMatchMode::Shrink, 1.0f, 2.048f},
      {1125, 2436, ScreenMatchMode::Expand, 1.0f, 1.5f},
      {1125, 2436, ScreenMatchMode::Shrink, 0.0f, 2436.0f / 1334.0f},
      {0, 1334, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode "
                                    << static_cast<int>(c.mode) << " match " << c.match);
    Canvas canvas;
    canvas.m_ScreenMatchMode = c.mode;
    canvas.m_MatchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ScaleFactor(c.width, c.height), c.expected, 1e-4f);
  }
}

class CanvasLayoutTest : public ::testing::Test {
 protected:
  CanvasLayoutTest() : harness("content/good", Device{.screenWidth = 750, .screenHeight = 1334}) {
    auto root = harness.world.CreateObject("Canvas");
    canvas = harness.world.AddComponent<Canvas>(*root);
  }
  GameObject* Make(const std::string& name, GameObject* parent, glm::vec2 position) {
    auto o = harness.world.CreateObject(name, parent ? parent : &canvas->gameObject());
    o->localPosition = glm::vec3(position, 0.0f);
    return o.get();
  }
  GameObject* MakeRect(const std::string& name, GameObject* parent, glm::vec2 position,
                       glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = Make(name, parent, position);
    o->SetSize(size);
    o->rect.pivot = pivot;
    return o;
  }
  static void ExpectRect(const GameObject* o, glm::vec2 min, glm::vec2 max) {
    SCOPED_TRACE(o->Path());
    const std::optional<UiRect> r = RectInCanvas(*o);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->min.x, min.x, 1e-3f);
    EXPECT_NEAR(r->min.y, min.y, 1e-3f);
    EXPECT_NEAR(r->max.x, max.x, 1e-3f);
    EXPECT_NEAR(r->max.y, max.y, 1e-3f);
  }

  SceneHarness harness;
  Canvas* canvas;
};

TEST_F(CanvasLayoutTest, RectanglesFollowPivotSizeAndTheirParentsPositionsAndScales) {
  ExpectRect(&canvas->gameObject(), {-375, -667}, {375, 667});
  ExpectRect(MakeRect("Centred", nullptr, {100, 50}, {200, 100}), {0, 0}, {200, 100});
  ExpectRect(MakeRect("TopLeftPivot", nullptr, {100, 50}, {200, 100}, {0, 1}), {100, -50},
             {300, 50});

  GameObject* panel = MakeRect("Panel", nullptr, {100, 0}, {200, 100});
  panel->localScale = glm::vec3(2, 2, 1);
  ExpectRect(panel, {-100, -100}, {300, 100});
  GameObject* badge = MakeRect("Badge", panel, {10, 0}, {20, 20});
  ExpectRect(badge, {100, -20}, {140, 20});
  badge->localScale = glm::vec3(0.5f, 1, 1);
  ExpectRect(MakeRect("Dot", badge, {10, 10}, {4, 4}, {0, 0}), {130, 20}, {134, 28});

  // A plain object groups its children without a rectangle of its own.
  GameObject* group = Make("Group", nullptr, {50, 50});
  ExpectRect(MakeRect("Grouped", group, {10, 0}, {10, 10}), {55, 45}, {65, 55});
}

TEST_F(CanvasLayoutTest, StretchFillsTheParentRectangle) {
  GameObject* backdrop = Make("Backdrop", nullptr, {30, 30});
  backdrop->hasRect = true;
  backdrop->rect.stretch = true;
  ExpectRect(backdrop, {-375, -667}, {375, 667});  // the whole canvas; its position is ignored

  GameObject* panel = MakeRect("Panel", nullptr, {100, 0}, {200, 100}, {0, 0});
  panel->localScale = glm::vec3(2, 2, 1);
  GameObject* fill = Make("Fill", panel, {0, 0});
  fill->hasRect = true;
  fill->rect.stretch = true;
  ExpectRect(fill, {100, 0}, {500, 200});
  fill->localScale = glm::vec3(0.5f, 0.5f, 1);
  ExpectRect(fill, {200, 50}, {400, 150});  // scaled about the parent's centre
  // Children of a stretched object are placed from its centre, at its scale.
  ExpectRect(MakeRect("Corner", fill, {10, 10}, {10, 10}), {305, 105}, {315, 115});
}

TEST_F(CanvasLayoutTest, TurnedRectanglesAreHitWhereTheyAreDrawn) {
  // A bar 200 x 40 at (100, 0), turned a quarter about z: it now stands upright.
  GameObject* bar = MakeRect("Bar", nullptr, {100, 0}, {200, 40});
  bar->SetLocalEulerAngles({0, 0, 90});
  harness.world.AddComponent<Image>(*bar);
  // A child 50 units along the bar's own x lies 50 units up the canvas; its pivot sits low left.
  GameObject* tip = MakeRect("Tip", bar, {50, 0}, {20, 10}, {0, 0});
  harness.world.AddComponent<Image>(*tip);

  struct Point {
    glm::vec2 p;
    const char* hit;
  };
  const Point points[] = {
      {{100, 90}, "Bar"},  // inside the upright bar, outside the unturned one
      {{150, 0}, ""},      // inside the unturned bar only
      {{95, 55}, "Tip"},   // the tip grows up the bar's x (canvas y) and left along its y
      {{105, 55}, "Bar"},  // right of the bar's axis: the tip is not there
      {{100, -101}, ""},
  };
  for (const Point& c : points) {
    SCOPED_TRACE(testing::Message() << "(" << c.p.x << ", " << c.p.y << ")");
    const TapResult result = HitTest(harness.world, {375.0f + c.p.x, 667.0f - c.p.y});
    EXPECT_EQ(result.hit ? result.hit->name() : "", c.hit);
  }
  // A finger aims at the middle of the tip as drawn: 10 up the canvas and 5 to the left.
  EXPECT_EQ(ScreenPointOf(*tip), glm::vec2(375 + 95, 667 - 60));

  bar->SetLocalEulerAngles({90, 0, 0});  // edge on: nothing to hit
  EXPECT_EQ(HitTest(harness.world, {475, 667}).hit, nullptr);
}

TEST(CanvasScreenTest, CanvasUnitsMapToScreenPixelsThroughTheScale) {
  // Twice the reference: two pixels per unit, origin at the centre, y pointing up.
  SceneHarness harness("content/good", Device{.screenWidth = 1500, .screenHeight = 2668});
  auto root = harness.world.CreateObject("Canvas");
  const Canvas* canvas = harness.world.AddComponent<Canvas>(*root);
  auto button = harness.world.CreateObject("Button", root.get());
  button->localPosition = glm::vec3(100, 50, 0);
  button->SetSize({80, 40});

  EXPECT_EQ(canvas->Size(), glm::vec2(750, 1334));
  EXPECT_EQ(CanvasToScreen(*canvas, {100, 50}), glm::vec2(950, 1234));
  EXPECT_EQ(ScreenToCanvas(*canvas, {950, 1234}), glm::vec2(100, 50));
  EXPECT_EQ(ScreenPointOf(*button), glm::vec2(950, 1234));
  EXPECT_EQ(ScreenPointOf(*harness.world.CreateObject("OffCanvas")), std::nullopt);
}

}  // namespace
}  // namespace engine::ui_test
