#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace backends::gles {

// A picture that is a smooth gradient (the black light's glow, a fade) given as colours at the
// corners of a grid of cells across it, each cell drawn as two triangles whose colours blend
// between its corners. On a software renderer reading a picture costs a pixel about three times
// what a blended colour does, and such a picture fills the screen.
struct ColourGrid {
  int columns = 0;
  int rows = 0;
  // (rows + 1) x (columns + 1) corner colours, row by row from the top, straight (not
  // premultiplied) RGBA from 0 to 1.
  std::vector<glm::vec4> corners;

  const glm::vec4& At(int column, int row) const {
    return corners[static_cast<std::size_t>(row * (columns + 1) + column)];
  }
};

// The coarsest grid (up to `maxCells` cells along the picture's longer side, each at least
// eight pixels across) that gives every
// pixel of the RGBA picture within `tolerance` (in 0-255 steps, on every channel) of its own
// colour, when each cell is split as the interface draws a quad (top left, top right, bottom
// right / top left, bottom right, bottom left); nothing when no such grid does, as for any
// picture with edges or detail. A picture that fails is found out at its first pixel too far.
std::optional<ColourGrid> FitColourGrid(const unsigned char* rgba, int width, int height,
                                        float tolerance = 3.5f, int maxCells = 48);

}  // namespace backends::gles
