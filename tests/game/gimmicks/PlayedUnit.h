#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameState.h"
#include "game/gimmicks/GimmickParts.h"
#include "tests/game/flow/GameDriver.h"

namespace game::test {

// A new game on one of the gimmick fixtures (tests/fixtures/gimmicks/<name>), where every
// screen jumps into place: a unit's buttons are shown as soon as its screen is loaded.
class PlayedUnit : public ::testing::Test {
 protected:
  explicit PlayedUnit(const std::string& fixture)
      : game(DriverOptions{.content = std::string(ESCAPE_TEST_FIXTURES) + "/gimmicks/" + fixture}) {
  }

  void SetUp() override {
    game.ToTitle();
    game.SendToTag("UIController", "StartNewGame");
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(State().nowScreenNo, 100);
  }

  GameState& State() { return game.state(); }

  void GoTo(int screen) {
    game.SendToTag("PanelWall", "OnScreenButton", screen);
    ASSERT_TRUE(game.Settle()) << "screen " << screen << " never settled";
    ASSERT_EQ(State().nowScreenNo, screen);
  }
  std::string Layer() {
    return "UICanvas/PanelWall/ScreenLayers/Screen" + std::to_string(State().nowScreenNo);
  }
  engine::GameObject& Unit() { return game.Object(Layer() + "/Unit"); }
  // A handler of the current screen's unit, as its button sends it.
  void Press(std::string_view handler) { game.world().Send(&Unit(), handler); }
  // Presses and lets the press's motion end.
  void PressAndWait(std::string_view handler, float seconds) {
    Press(handler);
    game.Advance(seconds);
  }
  void Ok() { Press("OnOKButton"); }
  bool ButtonsShown() { return game.Shown(Layer() + "/Unit/GrpButtonObj"); }

  engine::GameObject& Room(std::string_view path) {
    return game.Object("Room/RoomController/" + std::string(path));
  }
  engine::Color ColourOf(engine::GameObject& part) { return MaterialOf(&part)->color; }
  // Messages of that name since the last ClearMessages, delivered or not.
  int Sent(std::string_view message) const {
    int n = 0;
    for (const SeenMessage& m : game.messages())
      if (m.message == message) ++n;
    return n;
  }
  bool EventSet(int n) { return State().eventInfo[static_cast<std::size_t>(n)]; }

  GameDriver game;
};

}  // namespace game::test
