// Pictures kept while they are drawn, and let go past the budget, those drawn longest ago first.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/gles/ColourGrid.h"
#include "backends/gles/QuadBatch.h"
#include "backends/gles/TextureCache.h"
#include "bench/draw/OffscreenContext.h"

namespace backends::gles {
namespace {

TEST(TextureCache, PastItsBudgetLetsGoThePicturesDrawnLongestAgoAndReadsThemAgainWhenNeeded) {
  OffscreenContext context(16, 16);
  if (!context.ok()) GTEST_SKIP() << "no offscreen OpenGL ES 3.0: " << context.error();
  engine::Log log;
  log.SetSink([](engine::LogLevel, std::string_view) {});
  const std::string folder = ESCAPE_TEST_FIXTURES "/desktop/pictures";
  // What each picture holds, read alone.
  const auto size = [&](const char* name) {
    TextureCache alone(folder, log, 1u << 20);
    alone.Get(name);
    return alone.bytes();
  };
  const std::size_t logo = size("title_logo"), arrow = size("panel_arrow"),
                    button = size("button_title");
  ASSERT_GT(logo, 0u);
  ASSERT_GT(arrow, 0u);
  ASSERT_GT(button, 0u);

  TextureCache cache(folder, log, logo + arrow);
  cache.Get("title_logo");
  cache.EndFrame();
  cache.Get("panel_arrow");
  cache.EndFrame();
  // Frame 3 draws the button and the arrow: over the budget, the logo (drawn longest ago) goes.
  cache.Get("button_title");
  cache.Get("panel_arrow");
  EXPECT_EQ(cache.bytes(), logo + arrow + button);  // nothing goes while the frame is drawn
  cache.EndFrame();
  EXPECT_EQ(cache.bytes(), arrow + button);

  // Everything drawn in one frame stays, however far over the budget.
  cache.Get("title_logo");
  cache.Get("panel_arrow");
  cache.Get("button_title");
  cache.EndFrame();
  EXPECT_EQ(cache.bytes(), logo + arrow + button);
  const Texture& logoAgain = cache.Get("title_logo");
  EXPECT_EQ(logoAgain.width, 64);
  EXPECT_FALSE(logoAgain.placeholder);

  // A picture that cannot be read holds nothing, and the checker board drawn in its place (shared
  // by every such picture) is never let go.
  TextureCache tight(folder, log, 0);
  for (int frame = 0; frame < 3; ++frame) {
    const Texture& missing = tight.Get("button_menu");  // "This is no picture"
    EXPECT_TRUE(missing.placeholder);
    EXPECT_EQ(glIsTexture(missing.id), GL_TRUE);
    tight.EndFrame();
  }
  EXPECT_EQ(tight.bytes(), 0u);
}

// The interface draws a smooth picture as coloured cells and makes no texture of it; a shape that
// wears the same picture gets its texture.
TEST(TextureCache, ASmoothPictureAskedForItsCellsHoldsNoTextureUntilAShapeWearsIt) {
  OffscreenContext context(16, 16);
  if (!context.ok()) GTEST_SKIP() << "no offscreen OpenGL ES 3.0: " << context.error();
  engine::Log log;
  log.SetSink([](engine::LogLevel, std::string_view) {});
  TextureCache cache(ESCAPE_TEST_FIXTURES "/desktop/pictures", log, 1u << 20);
  const Texture& cells = cache.Get("smooth_glow", TextureCache::Use::Cells);
  ASSERT_TRUE(cells.grid);
  EXPECT_EQ(cells.id, 0u);
  EXPECT_EQ(cells.width, 150);
  const std::size_t gridBytes = cells.grid->corners.size() * sizeof(glm::vec4);
  EXPECT_EQ(cache.bytes(), gridBytes);
  // Asked for again as cells, it stays as it is; as a picture, it gets its texture and keeps
  // its grid, and then serves both.
  EXPECT_EQ(cache.Get("smooth_glow", TextureCache::Use::Cells).id, 0u);
  const Texture& worn = cache.Get("smooth_glow");
  EXPECT_EQ(glIsTexture(worn.id), GL_TRUE);
  EXPECT_TRUE(worn.grid);
  EXPECT_EQ(cache.bytes(), gridBytes + 150u * 266u * 2u);  // white alone: grey, two bytes a pixel
  EXPECT_EQ(cache.Get("smooth_glow", TextureCache::Use::Cells).id, worn.id);
  // A picture with detail has no grid: the interface reads it as a picture.
  const Texture& logo = cache.Get("title_logo", TextureCache::Use::Cells);
  EXPECT_FALSE(logo.grid);
  EXPECT_EQ(glIsTexture(logo.id), GL_TRUE);
  // Let go past the budget, a cells-only picture has no texture to delete.
  TextureCache tight(ESCAPE_TEST_FIXTURES "/desktop/pictures", log, 0);
  tight.Get("smooth_glow", TextureCache::Use::Cells);
  tight.EndFrame();
  tight.EndFrame();
  EXPECT_EQ(tight.bytes(), 0u);
}

// A smooth picture drawn as its coloured cells looks as it does read from the picture, over a
// dark ground, stretched and turned as the interface draws pictures; and whether the quad's
// corners, the cells' order and the triangles' shared diagonal agree shows at every pixel.
TEST(TextureCache, ASmoothPictureDrawnAsColouredCellsLooksAsReadFromThePicture) {
  constexpr int kWidth = 90, kHeight = 160;
  OffscreenContext context(kWidth, kHeight);
  if (!context.ok()) GTEST_SKIP() << "no offscreen OpenGL ES 3.0: " << context.error();
  // Brighter towards its top right and its bottom, more opaque to the left: every direction and
  // channel differs.
  constexpr int kPictureWidth = 60, kPictureHeight = 100;
  std::vector<unsigned char> rgba;
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kPictureWidth;
      const float v = (static_cast<float>(y) + 0.5f) / kPictureHeight;
      const float r = (u - 0.7f) * (u - 0.7f) + (v - 0.3f) * (v - 0.3f);
      rgba.insert(rgba.end(), {static_cast<unsigned char>(255.0f * (1.0f - r * 0.8f)),
                               static_cast<unsigned char>(255.0f * v),
                               static_cast<unsigned char>(200.0f * u * u),
                               static_cast<unsigned char>(255.0f * (0.9f - 0.6f * u))});
    }
  const auto grid = FitColourGrid(rgba.data(), kPictureWidth, kPictureHeight);
  ASSERT_TRUE(grid);
  ASSERT_GT(grid->columns * grid->rows, 1);
  const Texture picture = MakeTexture(kPictureWidth, kPictureHeight, rgba.data(), true);
  QuadBatch quads;
  // A little turned, and wider than the picture is.
  const std::array<glm::vec2, 4> corners{glm::vec2(8, 14), glm::vec2(84, 6), glm::vec2(88, 150),
                                         glm::vec2(4, 156)};
  const std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                     glm::vec2(0, 1)};
  const engine::Color tint{0.9f, 0.8f, 1.0f, 0.95f};
  const auto draw = [&](bool asGrid) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.1f, 0.15f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quads.Begin(kWidth, kHeight);
    if (asGrid)
      quads.AddGrid(corners, *grid, tint);
    else
      quads.Add(picture.id, false, corners, uvs, tint);
    quads.Flush();
    glFinish();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth * kHeight * 4));
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  const std::vector<unsigned char> read = draw(false), cells = draw(true);
  int worst = 0;
  for (std::size_t i = 0; i < read.size(); ++i)
    worst = std::max(worst, std::abs(static_cast<int>(read[i]) - static_cast<int>(cells[i])));
  EXPECT_LE(worst, 5);
  // The picture was drawn at all: its middle is not the ground.
  const std::size_t middle = static_cast<std::size_t>((kHeight / 2 * kWidth + kWidth / 2) * 4);
  EXPECT_GT(std::abs(static_cast<int>(cells[middle]) - 26), 40);
  glDeleteTextures(1, &picture.id);
}

// Under the budget, a picture not drawn for the idle frames goes; one drawn now and then stays.
TEST(TextureCache, LetsGoAPictureNotDrawnForTheIdleFramesEvenUnderItsBudget) {
  OffscreenContext context(16, 16);
  if (!context.ok()) GTEST_SKIP() << "no offscreen OpenGL ES 3.0: " << context.error();
  engine::Log log;
  log.SetSink([](engine::LogLevel, std::string_view) {});
  TextureCache cache(ESCAPE_TEST_FIXTURES "/desktop/pictures", log, 1u << 30, 10);
  cache.Get("title_logo");
  const std::size_t logo = cache.bytes();
  cache.Get("panel_arrow");
  const std::size_t arrow = cache.bytes() - logo;
  ASSERT_GT(logo, 0u);
  ASSERT_GT(arrow, 0u);
  cache.EndFrame();  // frame 0: both drawn
  // The arrow is drawn every ninth frame; the logo not again until frame 10 has ended.
  for (int frame = 1; frame <= 9; ++frame) {
    if (frame % 9 == 0) cache.Get("panel_arrow");
    cache.EndFrame();
    ASSERT_EQ(cache.bytes(), logo + arrow) << "frame " << frame;
  }
  cache.EndFrame();  // frame 10: the logo's tenth frame without a drawing
  EXPECT_EQ(cache.bytes(), arrow);
  for (int frame = 11; frame <= 30; ++frame) {
    if (frame % 9 == 0) cache.Get("panel_arrow");
    cache.EndFrame();
  }
  EXPECT_EQ(cache.bytes(), arrow);
  // Drawn again, it is read again.
  EXPECT_FALSE(cache.Get("title_logo").placeholder);
  EXPECT_EQ(cache.bytes(), logo + arrow);
}

}  // namespace
}  // namespace backends::gles
