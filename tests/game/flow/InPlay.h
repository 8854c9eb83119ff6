#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/navigation/PanelWall.h"
#include "game/navigation/SetCameraPos.h"
#include "tests/game/flow/GameDriver.h"

namespace game::test {

inline const std::string kLeftButton = "UICanvas/Game/GameButtonGroup/MoveButtons/LeftButton";
inline const std::string kRightButton = "UICanvas/Game/GameButtonGroup/MoveButtons/RightButton";
inline const std::string kBackButton = "UICanvas/Game/GameButtonGroup/MoveButtons/BackButton";
inline const std::string kScreenLayers = "UICanvas/PanelWall/ScreenLayers";

// A new game on the first slice's shop, settled on screen 100.
class InPlay : public ::testing::Test {
 protected:
  explicit InPlay(DriverOptions options = {}) : game(std::move(options)) {}

  void SetUp() override {
    game.ToTitle();
    game.StartNewGame();
  }

  PanelWall& Panel() { return *game.world().FindWithTag("PanelWall")->GetComponent<PanelWall>(); }
  ApplicationController& App() { return *ApplicationController::Find(game.world()); }
  engine::Camera& MainCamera() { return *engine::Camera::Main(game.world()); }
  GameState& State() { return game.state(); }

  // Loads a screen the way a script does and waits until its move has ended.
  void GoTo(int screen) {
    game.SendToTag("PanelWall", "OnScreenButton", screen);
    ASSERT_TRUE(game.Settle()) << "screen " << screen << " never settled";
    ASSERT_EQ(State().nowScreenNo, screen);
  }
  // Taps an object of the current screen layer, by its path below the layer.
  engine::TapResult TapArea(const std::string& name) {
    return game.Tap(kScreenLayers + "/Screen" + std::to_string(State().nowScreenNo) + "/" + name);
  }
  // Taps and waits until the move it started has ended.
  void TapAndSettle(const std::string& path) {
    ASSERT_TRUE(game.Tap(path).pressed) << path;
    ASSERT_TRUE(game.Settle()) << "no settling after " << path;
  }
  void TapAreaAndSettle(const std::string& name) {
    TapAndSettle(kScreenLayers + "/Screen" + std::to_string(State().nowScreenNo) + "/" + name);
  }
  void SetEvent(int n) { App().SaveEventInfoProc(n); }

  // The camera stands exactly at the view: position, rotation and the field of view for this
  // screen shape.
  ::testing::AssertionResult CameraAtView(int key) {
    const ScreenCameraInfo view = SetCameraPos::ScreenPos(game.world(), key);
    engine::Camera& camera = MainCamera();
    const glm::vec3 pos = camera.gameObject().localPosition;
    const glm::vec3 euler = camera.gameObject().localEulerAngles();
    const float turn = std::abs(
        glm::dot(camera.gameObject().localRotation, engine::EulerToQuat(view.cameraRotate)));
    const float fov = view.FieldOfViewFor(State());
    if (glm::distance(pos, view.cameraPos) > 1e-4f || turn < 1.0f - 1e-6f ||
        std::abs(camera.m_FieldOfView - fov) > 1e-3f)
      return ::testing::AssertionFailure()
             << "camera at (" << pos.x << ", " << pos.y << ", " << pos.z << ") turned (" << euler.x
             << ", " << euler.y << ", " << euler.z << ") fov " << camera.m_FieldOfView << "; view "
             << key << " is at (" << view.cameraPos.x << ", " << view.cameraPos.y << ", "
             << view.cameraPos.z << ") turned (" << view.cameraRotate.x << ", "
             << view.cameraRotate.y << ", " << view.cameraRotate.z << ") fov " << fov;
    return ::testing::AssertionSuccess();
  }

  GameDriver game;
};

}  // namespace game::test
