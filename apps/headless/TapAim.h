#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace headless {

// Where a finger would tap an object and the button it would press, or why it cannot.
struct TapAim {
  glm::vec2 point{0.0f};
  engine::Button* button = nullptr;
  std::string failure;  // empty when the tap can land

  bool lands() const { return failure.empty(); }
};

// A tap lands only where a real finger could press: the object is shown and on an active canvas,
// the centre of its rectangle is on the screen, the top-most hittable graphic at that point is
// the object or one of its children, and an interactable button with a handler takes it.
TapAim AimTap(const engine::World& world, const engine::GameObject& target);

// Where a finger goes down and lifts to drag a slider across the object, or why it cannot.
struct DragAim {
  glm::vec2 from{0.0f};
  glm::vec2 to{0.0f};
  std::string failure;

  bool lands() const { return failure.empty(); }
};

// Fractions of the object's width from its left edge, at the height of its centre. The drag
// lands when the object is shown on an active canvas, both points are on the screen, and the
// press grabs an interactable slider on the object or one of its children (or the object is
// part of the slider it grabs).
DragAim AimDrag(const engine::World& world, const engine::GameObject& target, float from, float to);

}  // namespace headless
