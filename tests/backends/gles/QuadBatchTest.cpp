// The interface's quads drawn in as few calls as their textures allow, never one under a quad it
// was added after and lies beneath.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "backends/gles/QuadBatch.h"
#include "backends/gles/TextureCache.h"
#include "bench/draw/OffscreenContext.h"

namespace backends::gles {
namespace {

constexpr int kSide = 64;

std::array<glm::vec2, 4> Square(float x, float y, float side) {
  return {glm::vec2(x, y), glm::vec2(x + side, y), glm::vec2(x + side, y + side),
          glm::vec2(x, y + side)};
}

TEST(QuadBatch, QuadsJoinTheirTexturesBatchUnlessTheyLieOverWhatCameBetween) {
  OffscreenContext context(kSide, kSide);
  if (!context.ok()) GTEST_SKIP() << "no offscreen OpenGL ES 3.0: " << context.error();
  const unsigned char red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
  const Texture a = MakeTexture(1, 1, red, false), b = MakeTexture(1, 1, blue, false);
  const std::array<glm::vec2, 4> uv{glm::vec2(0), glm::vec2(1, 0), glm::vec2(1), glm::vec2(0, 1)};
  const engine::Color white{1, 1, 1, 1}, green{0, 1, 0, 1};
  QuadBatch quads;
  // The colour at x, y from the top left.
  const auto at = [](int x, int y) {
    std::array<unsigned char, 4> rgba{};
    glReadPixels(x, kSide - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return std::array<int, 3>{rgba[0], rgba[1], rgba[2]};
  };
  const auto frame = [&](const auto& add) {
    glViewport(0, 0, kSide, kSide);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quads.Begin(kSide, kSide);
    add();
    quads.Flush();
    glFinish();
    return quads.drawCalls();
  };
  using Colour = std::array<int, 3>;

  // A row of cells and their pictures, each picture over its own cell: two calls, not six.
  EXPECT_EQ(frame([&] {
              for (int i = 0; i < 3; ++i) {
                quads.Add(a.id, false, Square(2.0f + 20.0f * i, 2, 16), uv, white);
                quads.Add(b.id, false, Square(6.0f + 20.0f * i, 6, 8), uv, white);
              }
            }),
            2);
  EXPECT_EQ(at(3, 3), (Colour{255, 0, 0}));
  EXPECT_EQ(at(10, 10), (Colour{0, 0, 255}));
  EXPECT_EQ(at(50, 10), (Colour{0, 0, 255}));

  // A red square, a blue one over it, and a red one over the blue: the last may not join the
  // first, or it would be drawn under the blue.
  EXPECT_EQ(frame([&] {
              quads.Add(a.id, false, Square(0, 0, 30), uv, white);
              quads.Add(b.id, false, Square(20, 20, 30), uv, white);
              quads.Add(a.id, false, Square(40, 40, 20), uv, white);
            }),
            3);
  EXPECT_EQ(at(45, 45), (Colour{255, 0, 0}));
  EXPECT_EQ(at(25, 25), (Colour{0, 0, 255}));

  // Flat colours batch alike; a clip is a state of its own, and what lies outside it is cut.
  EXPECT_EQ(frame([&] {
              quads.Add(0, false, Square(0, 0, 10), uv, green);
              quads.SetClip(true, glm::ivec2(30, 30), glm::ivec2(40, 40));
              quads.Add(0, false, Square(25, 25, 30), uv, green);
              quads.SetClip(false);
              quads.Add(0, false, Square(50, 0, 10), uv, green);
            }),
            2);
  EXPECT_EQ(at(5, 5), (Colour{0, 255, 0}));
  EXPECT_EQ(at(55, 5), (Colour{0, 255, 0}));
  EXPECT_EQ(at(35, 35), (Colour{0, 255, 0}));
  EXPECT_EQ(at(27, 27), (Colour{0, 0, 0}));  // outside the clip
  EXPECT_EQ(at(45, 45), (Colour{0, 0, 0}));
  glDeleteTextures(1, &a.id);
  glDeleteTextures(1, &b.id);
}

}  // namespace
}  // namespace backends::gles
