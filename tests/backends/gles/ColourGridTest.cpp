// Smooth pictures found and given as coloured cells; pictures with any edge or detail left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "backends/gles/ColourGrid.h"

namespace backends::gles {
namespace {

using Shade = std::function<glm::vec4(float x, float y)>;  // 0-1 across, 0-255 out

std::vector<unsigned char> Picture(int width, int height, const Shade& shade) {
  std::vector<unsigned char> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const glm::vec4 c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
      for (int k = 0; k < 4; ++k)
        rgba.push_back(static_cast<unsigned char>(std::lround(glm::clamp(c[k], 0.0f, 255.0f))));
    }
  return rgba;
}

// White, fading from the centre out as the black light's glow does (in three stops).
glm::vec4 Glow(float x, float y) {
  const float r = std::hypot(x - 0.5f, y - 0.45f) / 0.65f;  // an ellipse over the picture
  const float a = r < 0.6f ? 0.05f + (0.22f - 0.05f) * r / 0.6f
                           : 0.22f + (0.5f - 0.22f) * std::min(1.0f, (r - 0.6f) / 0.4f);
  return {255.0f, 255.0f, 255.0f, 255.0f * a};
}

TEST(ColourGrid, SmoothPicturesGetTheFewestCellsThatHoldThemAndDetailedOnesNone) {
  struct Case {
    const char* name;
    int width, height;
    Shade shade;
    bool fits;
    int maxColumns, maxRows;  // at most this many cells when it fits
  };
  const Case cases[] = {
      {"one colour", 16, 16, [](float, float) { return glm::vec4(20, 30, 40, 128); }, true, 1, 1},
      {"a fade across", 200, 100, [](float x, float) { return glm::vec4(0, 0, 0, 255.0f * x); },
       true, 4, 2},
      {"the glow, portrait", 375, 667, Glow, true, 32, 56},
      {"a hard edge", 64, 64,
       [](float x, float) { return x < 0.5f ? glm::vec4(0, 0, 0, 255) : glm::vec4(255); }, false, 0,
       0},
      {"stripes", 64, 64,
       [](float x, float) {
         return glm::vec4(std::fmod(x * 16.0f, 1.0f) < 0.5f ? 0.0f : 255.0f, 0, 0, 255);
       },
       false, 0, 0},
      {"a small dot on a clear ground", 64, 64,
       [](float x, float y) {
         return std::hypot(x - 0.3f, y - 0.6f) < 0.05f ? glm::vec4(255) : glm::vec4(0);
       },
       false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<unsigned char> rgba = Picture(c.width, c.height, c.shade);
    const auto grid = FitColourGrid(rgba.data(), c.width, c.height);
    ASSERT_EQ(grid.has_value(), c.fits);
    if (!grid) continue;
    EXPECT_GE(grid->columns, 1);
    EXPECT_LE(grid->columns, c.maxColumns);
    EXPECT_LE(grid->rows, c.maxRows);
    EXPECT_EQ(grid->corners.size(),
              static_cast<std::size_t>((grid->columns + 1) * (grid->rows + 1)));
    // Corners are in 0-1, and the picture's own corners keep their colours.
    const glm::vec4 topLeft = c.shade(0.0f, 0.0f) / 255.0f;
    EXPECT_NEAR(grid->At(0, 0).a, glm::clamp(topLeft.a, 0.0f, 1.0f), 0.03f);
    if (c.width > c.height && grid->columns > 1) {
      EXPECT_GT(grid->columns, grid->rows);
    }
    if (c.height > c.width && grid->rows > 1) {
      EXPECT_GT(grid->rows, grid->columns);
    }
  }
  // A tighter tolerance asks for more cells; one too tight for any grid gives none.
  const std::vector<unsigned char> glow = Picture(375, 667, Glow);
  const auto loose = FitColourGrid(glow.data(), 375, 667, 8.0f);
  const auto tight = FitColourGrid(glow.data(), 375, 667, 3.5f);
  ASSERT_TRUE(loose && tight);
  EXPECT_LT(loose->rows, tight->rows);
  EXPECT_FALSE(FitColourGrid(glow.data(), 375, 667, 0.01f, 4));
  EXPECT_FALSE(FitColourGrid(nullptr, 4, 4));
  EXPECT_FALSE(FitColourGrid(glow.data(), 0, 267));
}

}  // namespace
}  // namespace backends::gles
