#include "backends/gles/BakedGlyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using backends::gles::BakedGlyphs;
using backends::gles::GlyphBitmap;

// An 8 x 4 picture: 'A' at size 20 is the 4 x 4 block on the left (a checker of 0 and 200); 'A'
// at size 10 is the 2 x 2 block at (4, 0) and 'B' at size 20 the 4 x 4 block there (all 100).
std::vector<unsigned char> Picture() {
  std::vector<unsigned char> p(8 * 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) p[y * 8 + x] = ((x + y) % 2) ? 200 : 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) p[y * 8 + x] = 100;
  return p;
}

const std::string kMetrics =
    "glyph-atlas 1\n"
    "sizes 10 20\n"
    "41 20 0 0 4 4 1 -3 960\n"   // 'A' at 20: advance 15 px
    "41 10 4 0 2 2 0 -2 448\n"   // 'A' at 10: advance 7 px
    "42 20 4 0 4 4 2 -4 1280\n"  // 'B' only at 20
    "20 20 0 0 0 0 0 0 320\n";   // a space: no pixels, 5 px on

std::unique_ptr<BakedGlyphs> Atlas() {
  std::string error;
  auto atlas = BakedGlyphs::FromParts(Picture(), 8, 4, kMetrics, error);
  EXPECT_TRUE(atlas) << error;
  return atlas;
}

TEST(BakedGlyphs, TakesTheNearestBakedSizeAtOrAboveAndScalesItDown) {
  auto atlas = Atlas();
  ASSERT_TRUE(atlas);
  GlyphBitmap g;
  // Exactly a baked size: its own pixels and metrics.
  ASSERT_TRUE(atlas->Render(U'A', 20, g));
  EXPECT_EQ(g.width, 4);
  EXPECT_EQ(g.height, 4);
  EXPECT_EQ(g.alpha[0], 0);
  EXPECT_EQ(g.alpha[1], 200);
  EXPECT_FLOAT_EQ(g.advance, 15.0f);
  EXPECT_FLOAT_EQ(g.bearing.x, 1.0f);
  EXPECT_FLOAT_EQ(g.bearing.y, -3.0f);
  // Size 8 comes from size 10 (its 100s), not from 20 (the checker).
  ASSERT_TRUE(atlas->Render(U'A', 8, g));
  EXPECT_EQ(g.width, 2);
  EXPECT_EQ(g.height, 2);
  for (unsigned char a : g.alpha) EXPECT_EQ(a, 100);
  EXPECT_FLOAT_EQ(g.advance, 7.0f * 0.8f);
  // Size 15 from size 20: a quarter smaller; the checker averages out in between.
  ASSERT_TRUE(atlas->Render(U'A', 10 + 5, g));
  EXPECT_EQ(g.width, 3);
  EXPECT_EQ(g.height, 3);
  // Its first pixel covers 4/3 x 4/3 source pixels: 1 at 0, two thirds at 200, a ninth at 0.
  EXPECT_EQ(g.alpha[0], 75);
  EXPECT_FLOAT_EQ(g.advance, 15.0f * 0.75f);
  EXPECT_FLOAT_EQ(g.bearing.y, -3.0f * 0.75f);
  // 'B' was not baked at 10: the next size up that has it serves, each pixel the average of four.
  ASSERT_TRUE(atlas->Render(U'B', 10, g));
  EXPECT_EQ(g.width, 2);
  for (unsigned char a : g.alpha) EXPECT_EQ(a, 100);
  EXPECT_FLOAT_EQ(g.advance, 10.0f);
}

TEST(BakedGlyphs, BeyondTheLargestSizeScalesTheLargestUp) {
  auto atlas = Atlas();
  ASSERT_TRUE(atlas);
  GlyphBitmap g;
  ASSERT_TRUE(atlas->Render(U'B', 40, g));
  EXPECT_EQ(g.width, 8);
  EXPECT_EQ(g.height, 8);
  EXPECT_FLOAT_EQ(g.advance, 40.0f);
  for (unsigned char a : g.alpha) EXPECT_EQ(a, 100);
}

TEST(BakedGlyphs, ASpaceHasAnAdvanceAndNoPixels_AMissingCharacterIsNone) {
  auto atlas = Atlas();
  ASSERT_TRUE(atlas);
  GlyphBitmap g;
  ASSERT_TRUE(atlas->Render(U' ', 20, g));
  EXPECT_EQ(g.width, 0);
  EXPECT_TRUE(g.alpha.empty());
  EXPECT_FLOAT_EQ(g.advance, 5.0f);
  EXPECT_FALSE(atlas->Render(U'Z', 20, g));
}

TEST(BakedGlyphs, RefusesAMalformedAtlasSayingWhere) {
  struct Case {
    std::string metrics;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"", "line 0: not a glyph atlas"},
      {"glyph-atlas 2\nsizes 10\n", "line 1: not a glyph atlas"},
      {"glyph-atlas 1\n", "line 1: no sizes line"},
      {"glyph-atlas 1\nsizes\n", "line 2: a bad sizes line"},
      {"glyph-atlas 1\nsizes 20 10\n", "line 2: the sizes must be positive and ascending"},
      {"glyph-atlas 1\nsizes 10 x\n", "line 2: a bad sizes line"},
      {"glyph-atlas 1\nsizes 10\n41 10 0 0 2 2 0 0\n", "line 3: a bad glyph line"},
      {"glyph-atlas 1\nsizes 10\n41 10 0 0 2 2 0 0 64 9\n", "line 3: a bad glyph line"},
      {"glyph-atlas 1\nsizes 10\n41 12 0 0 2 2 0 0 64\n", "line 3: a glyph of a size"},
      {"glyph-atlas 1\nsizes 10\n\n41 10 7 0 2 2 0 0 64\n", "line 4: a glyph outside the picture"},
      {"glyph-atlas 1\nsizes 10\n41 10 0 3 2 2 0 0 64\n", "line 3: a glyph outside the picture"},
      {"glyph-atlas 1\nsizes 10\n41 10 0 0 -1 2 0 0 64\n", "line 3: a glyph outside the picture"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(BakedGlyphs::FromParts(Picture(), 8, 4, c.metrics, error)) << c.metrics;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.metrics << " gave: " << error;
  }
  std::string error;
  EXPECT_FALSE(BakedGlyphs::FromParts(Picture(), 8, 5, kMetrics, error));
  EXPECT_EQ(error, "the picture's size does not match its pixels");
}

}  // namespace

#ifdef ESCAPE_TEST_GLYPHS
namespace {

// The atlas the web build bakes from the bundled font holds, at a baked size, exactly what
// FreeType draws on the desktop: the same pixels, bearing and advance for Latin, Cyrillic and
// Japanese characters alike.
TEST(BakedGlyphs, TheBakedFontDrawsAsTheDesktopDoesAtABakedSize) {
  std::string error;
  auto baked = BakedGlyphs::Load(std::string(ESCAPE_TEST_GLYPHS) + "/glyphs.png",
                                 std::string(ESCAPE_TEST_GLYPHS) + "/glyphs.txt", error);
  ASSERT_TRUE(baked) << error;
  EXPECT_EQ(baked->sizes(), (std::vector<int>{14, 20, 40}));
  engine::Log log;
  auto font = backends::gles::OpenGlyphSource(std::string(ESCAPE_CONTENT_DIR) + "/fonts", log);
  ASSERT_TRUE(font);
  for (const char32_t c : std::u32string(U"Ag,jQ Жя…はメ新")) {
    for (const int size : {14, 40}) {
      GlyphBitmap want, got;
      ASSERT_TRUE(font->Render(c, size, want));
      ASSERT_TRUE(baked->Render(c, size, got)) << static_cast<unsigned>(c);
      EXPECT_EQ(got.width, want.width) << static_cast<unsigned>(c) << " at " << size;
      EXPECT_EQ(got.height, want.height);
      EXPECT_EQ(got.alpha, want.alpha) << static_cast<unsigned>(c) << " at " << size;
      EXPECT_EQ(got.bearing, want.bearing);
      EXPECT_FLOAT_EQ(got.advance, want.advance);
    }
  }
}

}  // namespace
#endif
