#pragma once

#include <glm/glm.hpp>

namespace game {

struct GameState;

// A camera view of the room: local position, Euler rotation in degrees, and the vertical field
// of view for the standard and 3:4 layouts, for tall screens and for 1:2 screens.
struct ScreenCameraInfo {
  glm::vec3 cameraPos{0.0f};
  glm::vec3 cameraRotate{0.0f};
  float cameraFOV = 90.0f;
  float camera919FOV = 99.7f;
  float camera12FOV = 0.0f;

  // The field of view for the current screen shape: 1:2 first, then tall screens, else standard.
  float FieldOfViewFor(const GameState& state) const;
};

}  // namespace game
