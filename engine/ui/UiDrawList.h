#pragma once

#include <array>
#include <vector>

#include "engine/ui/Pointer.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class World;

// One graphic of the interface as it is drawn: its canvas, its object, where it lies on the
// canvas (turns included), and the masks that clip it (its own object's and its ancestors').
struct UiDrawItem {
  const Canvas* canvas = nullptr;
  GameObject* object = nullptr;
  const Graphic* graphic = nullptr;
  CanvasFrame frame;
  std::vector<CanvasFrame> clips;

  // Whether a canvas point lies on the drawn item: inside its rectangle and every mask.
  bool Covers(const glm::vec2& canvasPoint) const;
};

// Every shown graphic of every shown canvas, in the order it is drawn: canvases by sort order
// (among equals, in the order they stand in the scene), and within a canvas each object before
// its children and earlier children before later ones. What comes later lies on top, so the
// drawing walks this list forwards and a tap walks it backwards: what is seen on top is what a
// finger reaches.
std::vector<UiDrawItem> BuildUiDrawList(const World& world);

// The corners of a frame's rectangle on the screen, in pixels (origin top left, y down): its
// top left, top right, bottom right and bottom left as the object stands unturned. Drawing uses
// these, and a tap inside them lands on the item.
std::array<glm::vec2, 4> ScreenCorners(const Canvas& canvas, const CanvasFrame& frame);

}  // namespace engine
