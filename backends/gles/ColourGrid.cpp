#include "backends/gles/ColourGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace backends::gles {

namespace {

glm::vec4 Pixel(const unsigned char* rgba, int width, int x, int y) {
  const unsigned char* p = rgba + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x)) *
                                      4;
  return glm::vec4(p[0], p[1], p[2], p[3]);
}

// The picture's colour (0-255) at a point in pixels, between pixel centres as a linearly
// filtered picture is read, clamped at the edges.
glm::vec4 Sample(const unsigned char* rgba, int width, int height, float x, float y) {
  x = std::clamp(x, 0.0f, static_cast<float>(width - 1));
  y = std::clamp(y, 0.0f, static_cast<float>(height - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const glm::vec4 top = glm::mix(Pixel(rgba, width, x0, y0), Pixel(rgba, width, x1, y0), fx);
  const glm::vec4 bottom = glm::mix(Pixel(rgba, width, x0, y1), Pixel(rgba, width, x1, y1), fx);
  return glm::mix(top, bottom, fy);
}

// The grid of `columns` x `rows` cells if it reproduces every pixel within the tolerance.
std::optional<ColourGrid> TryGrid(const unsigned char* rgba, int width, int height, int columns,
                                  int rows, float tolerance) {
  ColourGrid grid;
  grid.columns = columns;
  grid.rows = rows;
  grid.corners.reserve(static_cast<std::size_t>((columns + 1) * (rows + 1)));
  // A corner at u = i / columns lies at pixel coordinate u * width - 0.5 (pixel centres at n).
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i)
      grid.corners.push_back(Sample(
          rgba, width, height,
          static_cast<float>(i) / static_cast<float>(columns) * static_cast<float>(width) - 0.5f,
          static_cast<float>(j) / static_cast<float>(rows) * static_cast<float>(height) - 0.5f));
  for (int y = 0; y < height; ++y) {
    const float v =
        (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * static_cast<float>(rows);
    const int j = std::min(static_cast<int>(v), rows - 1);
    const float fv = v - static_cast<float>(j);
    for (int x = 0; x < width; ++x) {
      const float u =
          (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * static_cast<float>(columns);
      const int i = std::min(static_cast<int>(u), columns - 1);
      const float fu = u - static_cast<float>(i);
      const glm::vec4& c0 = grid.At(i, j);          // top left
      const glm::vec4& c1 = grid.At(i + 1, j);      // top right
      const glm::vec4& c2 = grid.At(i + 1, j + 1);  // bottom right
      const glm::vec4& c3 = grid.At(i, j + 1);      // bottom left
      // The cell's two triangles share the diagonal from top left to bottom right.
      const glm::vec4 drawn =
          fu >= fv ? c0 + (c1 - c0) * fu + (c2 - c1) * fv : c0 + (c2 - c3) * fu + (c3 - c0) * fv;
      const glm::vec4 error = glm::abs(drawn - Pixel(rgba, width, x, y));
      if (std::max(std::max(error.r, error.g), std::max(error.b, error.a)) > tolerance)
        return std::nullopt;
    }
  }
  for (glm::vec4& c : grid.corners) c /= 255.0f;
  return grid;
}

}  // namespace

std::optional<ColourGrid> FitColourGrid(const unsigned char* rgba, int width, int height,
                                        float tolerance, int maxCells) {
  if (!rgba || width <= 0 || height <= 0 || maxCells < 1) return std::nullopt;
  const int longer = std::max(width, height);
  // Cells at least eight of the picture's pixels across: a grid as fine as the picture's own
  // pixels would hold any picture and cost more to draw than reading it.
  maxCells = std::min(maxCells, longer / 8);
  if (maxCells < 1) return std::nullopt;
  // Cells along each side in proportion to it, so that cells stay about square.
  const auto gridOf = [&](int n) {
    const auto along = [&](int side) {
      return std::max(1, static_cast<int>(std::lround(static_cast<double>(n) * side / longer)));
    };
    return std::array<int, 2>{along(width), along(height)};
  };
  // The finest grid first: a picture with detail fails it at once, and is done with.
  const std::array<int, 2> finest = gridOf(maxCells);
  std::optional<ColourGrid> best = TryGrid(rgba, width, height, finest[0], finest[1], tolerance);
  if (!best) return std::nullopt;
  // The fewest cells that still pass, halving the range each time.
  int low = 1, high = maxCells;  // `high` passes
  while (low < high) {
    const int mid = (low + high) / 2;
    const std::array<int, 2> size = gridOf(mid);
    if (auto grid = TryGrid(rgba, width, height, size[0], size[1], tolerance)) {
      best = std::move(grid);
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return best;
}

}  // namespace backends::gles
