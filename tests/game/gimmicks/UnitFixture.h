#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/core/ApplicationController.h"
#include "tests/game/flow/GameDriver.h"

namespace game::test {

// A new game on the gimmick fixture: screen 100 leads to one screen of units per family
// (201 dials, 202 code buttons, 203 order and on/off buttons, 204 wheels, 205 selectors,
// 206 arrangements, 207 the room's own locks). Presses go through taps on the units' buttons.
class UnitFixture : public ::testing::Test {
 protected:
  UnitFixture() : game(DriverOptions{.content = ESCAPE_TEST_FIXTURES "/gimmicks"}) {}

  void SetUp() override {
    game.ToTitle();
    game.SendToTag("UIController", "StartNewGame");
    ASSERT_TRUE(game.Settle());
  }

  GameState& State() { return game.state(); }
  // Loads the screen and runs its arrival frame (the camera jumps: the units are shown at once).
  void GoTo(int screen) {
    game.SendToTag("PanelWall", "OnScreenButton", screen);
    game.Frames(1);
    ASSERT_EQ(State().nowScreenNo, screen);
    game.ClearMessages();
  }
  std::string Layer() const {
    return "UICanvas/PanelWall/ScreenLayers/Screen" + std::to_string(screen_());
  }
  std::string UnitPath(std::string_view unit) const { return Layer() + "/" + std::string(unit); }
  // Taps a button of the unit, by the handler it delivers without "On" ("Button1", "OK").
  bool Press(std::string_view unit, std::string_view button) {
    return game.Tap(UnitPath(unit) + "/GrpButtonObj/" + std::string(button)).pressed;
  }
  // Presses button k (1-based, "Button<k>") once per entry, letting each press finish.
  void PressAll(std::string_view unit, std::initializer_list<int> buttons, int framesEach = 0) {
    for (const int k : buttons) {
      EXPECT_TRUE(Press(unit, "Button" + std::to_string(k))) << unit << " Button" << k;
      game.Frames(framesEach);
    }
  }
  bool Event(int n) { return State().eventInfo[static_cast<std::size_t>(n)]; }
  void SetEvent(int n) { ApplicationController::Find(game.world())->SaveEventInfoProc(n); }
  int LockSounds() { return game.CountReaching("AudioMixerController", "PlayLockKeySound"); }
  int TapSounds() { return game.CountReaching("AudioMixerController", "PlayButtonTapSound"); }

  engine::GameObject& Room(std::string_view path) {
    return game.Object("Room/RoomController/" + std::string(path));
  }
  engine::GameObject& Child(std::string_view unit, std::string_view path) {
    return game.Object(UnitPath(unit) + "/" + std::string(path));
  }
  static engine::Color ColorOf(engine::GameObject& part) {
    return part.GetComponent<engine::MeshRenderer>()->material().color;
  }
  static engine::Color ImageColor(engine::GameObject& image) {
    return image.GetComponent<engine::Image>()->m_Color;
  }
  // Whether the object is turned as the Euler angles say (orientations, not angle triples).
  static ::testing::AssertionResult TurnedTo(const engine::GameObject& o, glm::vec3 euler) {
    const float d = std::abs(glm::dot(o.localRotation, engine::EulerToQuat(euler)));
    if (d > 1.0f - 1e-6f) return ::testing::AssertionSuccess();
    const glm::vec3 e = engine::QuatToEuler(o.localRotation);
    return ::testing::AssertionFailure()
           << o.name() << " is turned " << e.x << ", " << e.y << ", " << e.z << ", expected "
           << euler.x << ", " << euler.y << ", " << euler.z;
  }

  GameDriver game;

 private:
  int screen_() const { return const_cast<UnitFixture*>(this)->State().nowScreenNo; }
};

}  // namespace game::test
