#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {

class Button;
class Canvas;
class GameObject;
class World;

// An axis-aligned rectangle in canvas units: origin at the canvas centre, y up.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool Contains(const glm::vec2& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Contains, with the edges widened by `slack` units: a point aimed at an edge through the
  // conversions between pixels and canvas units may land a rounding error outside it.
  bool Contains(const glm::vec2& p, float slack) const {
    return p.x >= min.x - slack && p.x <= max.x + slack && p.y >= min.y - slack &&
           p.y <= max.y + slack;
  }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  glm::vec2 Size() const { return max - min; }
};

// The canvas an object is drawn on (its nearest canvas ancestor or itself), or nullptr.
Canvas* CanvasOf(const GameObject& object);
// The object's rectangle on its canvas; nullopt when it is not on a canvas.
std::optional<UiRect> RectInCanvas(const GameObject& object);
// Where an object is drawn on its canvas, turns included: `local` is its rectangle in its own
// units (pivot at the origin), `linear` and `origin` carry those units to canvas units.
struct CanvasFrame {
  glm::mat2 linear{1.0f};
  glm::vec2 origin{0.0f};
  UiRect local;
  glm::vec2 ToCanvas(const glm::vec2& p) const { return origin + linear * p; }
  // Whether a canvas point lies on the object's (possibly turned) rectangle.
  bool Contains(const glm::vec2& p) const;
};
std::optional<CanvasFrame> FrameInCanvas(const GameObject& object);
// Conversions between canvas units and screen pixels (origin top left, y down).
glm::vec2 CanvasToScreen(const Canvas& canvas, const glm::vec2& p);
glm::vec2 ScreenToCanvas(const Canvas& canvas, const glm::vec2& pixel);
// Where a finger aims to tap the object: the centre of its rectangle as drawn, in pixels.
std::optional<glm::vec2> ScreenPointOf(const GameObject& object);

// A component that changes its look while a finger is held on its button.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;
};

struct TapResult {
  GameObject* hit = nullptr;  // the top-most hit graphic's object
  Button* button = nullptr;   // the button that takes the tap, if any
  bool pressed = false;
};

// The top-most shown, hittable graphic under a screen point and the button that would take it.
TapResult HitTest(const World& world, const glm::vec2& pixel);
// A finger tap at a screen point: the button under it, if any, is pressed. The pointer handlers
// on the button's object see the finger go down before the press and come up after it.
TapResult TapAt(World& world, const glm::vec2& pixel);
// A finger held down and lifted again, for input that has both: the pointer handlers on the
// object of the button under the finger are told. Lifting presses nothing by itself.
TapResult PointerDown(World& world, const glm::vec2& pixel);
void PointerUp(const TapResult& down);

}  // namespace engine
