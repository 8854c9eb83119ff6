#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "game/core/Const.h"
#include "game/navigation/ScreenButtons.h"
#include "tests/game/flow/GameDriver.h"

namespace game {
namespace {

// Screen numbers of every screen template of the content.
std::vector<int> AllScreens() {
  std::vector<int> screens;
  const std::filesystem::path folder =
      std::filesystem::path(ESCAPE_SLICE_CONTENT_DIR) / "templates/Screen";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string stem = entry.path().stem().string();
    if (stem.starts_with("Screen")) screens.push_back(std::stoi(stem.substr(6)));
  }
  return screens;
}

void CollectButtons(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
  if (!o.activeSelf()) return;
  if (o.GetComponent<engine::Button>()) {
    const auto* area = o.GetComponent<ScreenButton>();
    // A button whose picture is switched off is not live (the studio banner while it loads).
    const auto* picture = o.GetComponent<engine::Graphic>();
    if ((!area || area->tappable()) && (!picture || picture->enabled())) out.push_back(&o);
  }
  for (const auto& child : o.children()) CollectButtons(*child, out);
}

struct Portrait {
  int width;
  int height;
};

void PrintTo(const Portrait& p, std::ostream* out) {
  *out << p.width << "x" << p.height;
}

class Reachability : public ::testing::TestWithParam<Portrait> {};

// A finger on the centre of every live button of every screen lands on that button: nothing
// covers it and it is on the screen, whatever the shape of the screen.
TEST_P(Reachability, EveryButtonOfEveryScreenCanBeHit) {
  test::GameDriver game(
      test::DriverOptions{.screenWidth = GetParam().width, .screenHeight = GetParam().height});
  game.ToTitle();
  game.SendToTag("UIController", "StartNewGame");
  ASSERT_TRUE(game.Settle());

  const auto check = [&](const std::vector<engine::GameObject*>& buttons, int screen) {
    for (engine::GameObject* button : buttons) {
      const auto point = engine::ScreenPointOf(*button);
      ASSERT_TRUE(point);
      const engine::TapResult hit = engine::HitTest(game.world(), *point);
      bool lands = false;
      for (const engine::GameObject* o = hit.hit; o; o = o->parent()) lands = lands || o == button;
      EXPECT_TRUE(lands) << "screen " << screen << ": " << button->Path() << " is hit at ("
                         << point->x << ", " << point->y << ") by "
                         << (hit.hit ? hit.hit->Path() : "nothing");
    }
  };
  for (const int screen : AllScreens()) {
    // Every event set: the areas that open later in the game are live too.
    game.state().eventInfo.fill(true);
    game.SendToTag("PanelWall", "OnScreenButton", screen);
    game.Advance(1.0f);
    std::vector<engine::GameObject*> buttons;
    CollectButtons(game.Object("UICanvas/PanelWall/ScreenLayers"), buttons);
    if (!game.Shown("UICanvas/Game/Cinema"))
      CollectButtons(game.Object("UICanvas/Game/GameButtonGroup"), buttons);
    if (!game.Shown("UICanvas/Game/Cinema"))
      CollectButtons(game.Object("UICanvas/Game/MenuButtonGroup"), buttons);
    check(buttons, screen);
  }
  // The title with a saved game: continue, the switch and the menu; then start, switched to.
  game.state().saveGameOn = Const::SaveGame::DATA_ARI;
  game.SendToTag("UIController", "DispTitle");
  std::vector<engine::GameObject*> title;
  CollectButtons(game.Object("UICanvas/TitleUI"), title);
  check(title, 0);
  ASSERT_TRUE(game.Tap("UICanvas/TitleUI/TitleButtons/MoveButton").pressed);
  title.clear();
  CollectButtons(game.Object("UICanvas/TitleUI/TitleButtons/StartButton"), title);
  check(title, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Reachability,
                         ::testing::Values(Portrait{1536, 2048}, Portrait{1080, 2340},
                                           Portrait{1080, 2160}, Portrait{1080, 1920},
                                           Portrait{1920, 1080}),
                         [](const ::testing::TestParamInfo<Portrait>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game
