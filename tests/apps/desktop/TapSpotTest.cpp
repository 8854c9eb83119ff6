#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "apps/headless/GameSession.h"
#include "apps/headless/Script.h"
#include "apps/headless/ScriptRunner.h"
#include "apps/headless/StoreHandle.h"
#include "apps/headless/TapAim.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace desktop {
namespace {

// Plays the window's smoke script on every screen shape the game supports, and before each tap
// checks that the point the headless player taps lies inside the rectangle the window draws the
// target in, and that the window's hit-testing there reaches the target: one script drives both.
// Every shown button on the way must lie on the screen.
TEST(TapSpotTest, TheHeadlessTapLandsWhereTheWindowDrawsItsTargetOnEveryScreenShape) {
  std::ifstream file(std::filesystem::path(ESCAPE_TEST_FIXTURES).parent_path() / "desktop" /
                     "smoke.play");
  std::stringstream text;
  text << file.rdbuf();
  const headless::Script script = headless::ParseScript(text.str());
  ASSERT_TRUE(script.errors.empty());

  for (auto [w, h] :
       {std::pair{540, 960}, {1170, 2532}, {1080, 2160}, {1536, 2048}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    game::LaunchOptions launch;
    launch.contentDir = std::filesystem::path(ESCAPE_TEST_FIXTURES) / "desktop";
    launch.device.screenWidth = w;
    launch.device.screenHeight = h;
    headless::StoreHandle store = headless::StoreHandle::InMemory();
    std::ostringstream out, log;
    headless::GameSession session(launch, store, headless::TraceMode::Off, out, log);
    headless::ScriptRunner runner(session, out);
    int taps = 0;
    for (const headless::ScriptCommand& command : script.commands) {
      if (const auto* tap = std::get_if<headless::TapCommand>(&command.action)) {
        std::string failure;
        engine::GameObject* target = tap->target.Resolve(session.world(), failure);
        ASSERT_NE(target, nullptr) << failure;
        const headless::TapAim aim = headless::AimTap(session.world(), *target);
        ASSERT_TRUE(aim.lands()) << aim.failure;
        bool drawn = false;
        for (const engine::UiDrawItem& item : engine::BuildUiDrawList(session.world())) {
          if (auto* b = item.object->GetComponent<engine::Button>();
              b && item.graphic->m_RaycastTarget) {
            for (const glm::vec2& c : engine::ScreenCorners(*item.canvas, item.frame)) {
              EXPECT_GE(c.x, 0.0f) << item.object->Path();
              EXPECT_GE(c.y, 0.0f) << item.object->Path();
              EXPECT_LE(c.x, static_cast<float>(w)) << item.object->Path();
              EXPECT_LE(c.y, static_cast<float>(h)) << item.object->Path();
            }
          }
          if (item.object == target) {
            drawn = true;
            // The point lies inside the quad the window draws from these corners.
            const auto q = engine::ScreenCorners(*item.canvas, item.frame);
            EXPECT_GE(aim.point.x, std::min(q[0].x, q[2].x)) << command.text;
            EXPECT_LE(aim.point.x, std::max(q[0].x, q[2].x)) << command.text;
            EXPECT_GE(aim.point.y, std::min(q[0].y, q[2].y)) << command.text;
            EXPECT_LE(aim.point.y, std::max(q[0].y, q[2].y)) << command.text;
            EXPECT_TRUE(item.Covers(engine::ScreenToCanvas(*item.canvas, aim.point)));
          }
        }
        EXPECT_TRUE(drawn) << command.text << " taps something the window does not draw";
        EXPECT_EQ(engine::HitTest(session.world(), aim.point).button, aim.button);
        ++taps;
      }
      const auto failure = runner.Execute(command.action);
      ASSERT_FALSE(failure) << command.text << ": " << *failure;
    }
    EXPECT_EQ(taps, 2);
  }
}

}  // namespace
}  // namespace desktop
