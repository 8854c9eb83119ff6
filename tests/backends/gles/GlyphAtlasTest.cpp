// The text atlas's texture: small while little text is shown, doubled when it fills.
#include <gtest/gtest.h>

#include "backends/gles/GlyphAtlas.h"
#include "bench/draw/OffscreenContext.h"

namespace backends::gles {
namespace {

TEST(GlyphAtlas, StartsSmallGrowsOnceWhenFullAndThenStartsAgain) {
  OffscreenContext context(16, 16);
  if (!context.ok()) GTEST_SKIP() << "no offscreen OpenGL ES 3.0: " << context.error();
  engine::Log log;
  log.SetSink([](engine::LogLevel, std::string_view) {});
  // No font here: every character is a hollow box, 120 x 140 pixels at size 200, so that 12 of
  // them fill the first texture, 56 the second and 224 the largest.
  GlyphAtlas atlas(ESCAPE_TEST_FIXTURES "/no-such-font-folder", log);
  int moves = 0;
  atlas.SetBeforeClear([&moves] { ++moves; });
  EXPECT_EQ(atlas.side(), 512);
  EXPECT_EQ(atlas.bytes(), 512u * 512u);

  const auto placed = [&atlas](char32_t c) {
    const Glyph& g = atlas.Get(c, 200);
    // Inside the texture, whatever its size now.
    EXPECT_GE(g.uvMin.x, 0.0f);
    EXPECT_GE(g.uvMin.y, 0.0f);
    EXPECT_LE(g.uvMax.x, 1.0f);
    EXPECT_LE(g.uvMax.y, 1.0f);
    EXPECT_NEAR((g.uvMax.x - g.uvMin.x) * static_cast<float>(atlas.side()), g.size.x, 0.01f);
    return g;
  };
  char32_t c = U'A';
  for (int i = 0; i < 12; ++i) placed(c++);
  EXPECT_EQ(atlas.side(), 512);
  EXPECT_EQ(moves, 0);
  placed(c++);  // the 13th does not fit: the texture grows, the queued text drawn first
  EXPECT_EQ(atlas.side(), 1024);
  EXPECT_EQ(moves, 1);
  for (int i = 1; i < 56; ++i) placed(c++);  // the grown texture starts empty
  EXPECT_EQ(atlas.side(), 1024);
  EXPECT_EQ(moves, 1);
  placed(c++);
  EXPECT_EQ(atlas.side(), 2048);
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(atlas.bytes(), 2048u * 2048u);
  for (int i = 0; i < 300; ++i) placed(c++);
  EXPECT_EQ(atlas.side(), 2048);  // never beyond: full again, it starts again
  EXPECT_EQ(moves, 3);
}

}  // namespace
}  // namespace backends::gles
