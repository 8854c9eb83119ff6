// Bakes the characters of a font into a glyph atlas for the browser, which draws text without a
// font library: an 8-bit grey PNG and a metrics text (the format backends/gles/BakedGlyphs reads).
//
//   escape-font-atlas FONT CHARS SIZES OUT.png OUT.txt
//
// CHARS is a UTF-8 file of the characters wanted (the font cut's list), SIZES a comma-separated
// list of pixel sizes. Characters the font lacks are left out (the game draws them as boxes).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every picture has this width; only its height grows with the number of glyphs.
constexpr int kWidth = 1024;

// Returns a sorted set, so repeated characters are baked once and the glyphs of a size come out in
// code order. The top bits of a lead byte tell how many bytes follow it.
std::set<char32_t> DecodeUtf8(const std::string& text) {
  std::set<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int extra = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
    // Only one byte is skipped, so decoding picks up again at the next lead byte.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {  // not a lead byte,
      ++i;                                                                  // or cut short
      continue;
    }
    // The shift strips the length marker from the lead byte, and each following byte adds six
    // bits. For E3 81 82, extra is 2: E3 & 0F gives 3, then 3 << 6 | 1 is C1, and C1 << 6 | 2 is
    // U+3042.
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    // Control characters are dropped, so line breaks in the list never become glyphs.
    if (c >= 0x20) out.insert(c);
  }
  out.insert(U' ');
  return out;
}

// One character at one size. The pixels are packed without row padding, and advance64 is in 64ths
// of a pixel. x and y stay 0 for a glyph without pixels.
struct Baked {
  char32_t code;
  int size;
  int width, height, left, top, advance64;
  std::vector<unsigned char> pixels;
  int x = 0, y = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: escape-font-atlas FONT CHARS SIZES OUT.png OUT.txt\n";
    return 2;
  }
  std::ifstream charsFile(argv[2], std::ios::binary);
  if (!charsFile) {
    std::cerr << "escape-font-atlas: cannot read " << argv[2] << '\n';
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(charsFile)), {});
  std::vector<int> sizes;
  {
    std::stringstream list(argv[3]);
    std::string item;
    while (std::getline(list, item, ',')) {
      // Text that is not a number, or an empty item, gives 0 and is refused with the range check.
      const int s = std::atoi(item.c_str());
      if (s <= 0 || s > 256) {
        std::cerr << "escape-font-atlas: a bad size: " << item << '\n';
        return 2;
      }
      sizes.push_back(s);
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  }
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, argv[1], 0, &face) != 0) {
    std::cerr << "escape-font-atlas: cannot read the font " << argv[1] << '\n';
    return 1;
  }
  std::vector<Baked> glyphs;
  for (const int size : sizes) {
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    for (const char32_t c : DecodeUtf8(text)) {
      const FT_UInt index = FT_Get_Char_Index(face, c);
      // Index 0 is the font's own missing glyph, which must not be baked in place of the
      // character.
      if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot slot = face->glyph;
      Baked g{c,
              size,
              static_cast<int>(slot->bitmap.width),
              static_cast<int>(slot->bitmap.rows),
              slot->bitmap_left,
              slot->bitmap_top,
              static_cast<int>(slot->advance.x),
              {}};
      // The slot is overwritten by the next load, so the pixels are copied out, row by row because
      // the pitch can be larger than the width.
      g.pixels.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
      for (int y = 0; y < g.height; ++y)
        std::copy_n(slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch,
                    g.width, g.pixels.begin() + static_cast<std::ptrdiff_t>(y) * g.width);
      glyphs.push_back(std::move(g));
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);

  // Rows of glyphs of like height, tallest first, one pixel apart so that no neighbour bleeds.
  std::vector<Baked*> order;
  // These pointers hold only while glyphs does not grow. Sorting them leaves glyphs itself ordered
  // by size and code, which is the order of the metrics.
  for (auto& g : glyphs) order.push_back(&g);
  std::stable_sort(order.begin(), order.end(),
                   [](const Baked* a, const Baked* b) { return a->height > b->height; });
  int penX = 1, penY = 1, row = 0;
  for (Baked* g : order) {
    // A blank such as the space takes no room in the picture but still gets a metrics line for its
    // advance.
    if (g->width == 0 || g->height == 0) continue;
    // With penX at 1000, a glyph 23 wide just fits and leaves the last column empty; one 24 wide
    // starts a new row, below the tallest glyph of this one.
    if (penX + g->width + 1 > kWidth) {
      penX = 1;
      penY += row + 1;
      row = 0;
    }
    g->x = penX;
    g->y = penY;
    penX += g->width + 1;
    row = std::max(row, g->height);
  }
  const int height = penY + row + 1;
  std::vector<unsigned char> picture(static_cast<std::size_t>(kWidth) * height, 0);
  for (const Baked& g : glyphs)
    for (int y = 0; y < g.height; ++y)
      std::copy_n(g.pixels.begin() + static_cast<std::ptrdiff_t>(y) * g.width, g.width,
                  picture.begin() + static_cast<std::ptrdiff_t>(g.y + y) * kWidth + g.x);
  if (!stbi_write_png(argv[4], kWidth, height, 1, picture.data(), kWidth)) {
    std::cerr << "escape-font-atlas: cannot write " << argv[4] << '\n';
    return 1;
  }
  std::ofstream metrics(argv[5]);
  metrics << "glyph-atlas 1\nsizes";
  for (const int s : sizes) metrics << ' ' << s;
  metrics << '\n';
  for (const Baked& g : glyphs) {
    char line[128];
    // FreeType counts top upwards from the baseline; negated, it is the offset downwards, so a top
    // of 20 is written as -20.
    std::snprintf(line, sizeof line, "%X %d %d %d %d %d %d %d %d\n", static_cast<unsigned>(g.code),
                  g.size, g.x, g.y, g.width, g.height, g.left, -g.top, g.advance64);
    metrics << line;
  }
  // This also catches a file that could not be opened, since the stream stays failed through all
  // the writes.
  if (!metrics.flush()) {
    std::cerr << "escape-font-atlas: cannot write " << argv[5] << '\n';
    return 1;
  }
  std::cout << glyphs.size() << " glyphs at " << sizes.size() << " sizes, " << kWidth << " x "
            << height << '\n';
  return 0;
}
