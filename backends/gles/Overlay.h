#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace backends::gles {

// Flat shapes and one-line labels the program lays over everything the world draws, in window
// pixels (origin top left, y down): what belongs to the platform rather than to the game, such
// as an advertisement covering the play. Drawn in order, rectangles before texts.
struct OverlayRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  engine::Color color;
};

struct OverlayText {
  std::string text;  // UTF-8, one line
  glm::vec2 centre{0.0f};
  int pixelSize = 16;
  engine::Color color;
};

struct Overlay {
  std::vector<OverlayRect> rects;
  std::vector<OverlayText> texts;
  bool empty() const { return rects.empty() && texts.empty(); }
};

}  // namespace backends::gles
