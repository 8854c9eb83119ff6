/*
 * Reads a baked glyph atlas, a grey picture plus a text table, and scales its glyphs to the sizes
 * asked for. Load reads both files and passes them to FromParts, which checks the table line by
 * line and returns an atlas only when all of it holds. Render then works from sizes_, entries_ and
 * grey_ alone, and relies on what FromParts established: ascending sizes and glyph boxes inside
 * the picture.
 */
#include "backends/gles/BakedGlyphs.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace backends::gles {

std::unique_ptr<BakedGlyphs> BakedGlyphs::Load(const std::filesystem::path& picture,
                                               const std::filesystem::path& metrics,
                                               std::string& error) {
  std::ifstream file(metrics);
  if (!file) {
    error = "cannot read " + metrics.string();
    return nullptr;
  }
  std::stringstream text;
  text << file.rdbuf();
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(picture.string().c_str(), &w, &h, &channels, 1);
  if (!pixels) {
    error = "cannot read " + picture.string() + ": " + stbi_failure_reason();
    return nullptr;
  }
  // Copied so that stb's buffer can be freed at once; the final 1 in the load call asks for one
  // byte per pixel.
  std::vector<unsigned char> grey(pixels, pixels + static_cast<std::ptrdiff_t>(w) * h);
  stbi_image_free(pixels);
  auto atlas = FromParts(std::move(grey), w, h, text.str(), error);
  if (!atlas) error = metrics.string() + ": " + error;
  return atlas;
}

std::unique_ptr<BakedGlyphs> BakedGlyphs::FromParts(std::vector<unsigned char> grey, int width,
                                                    int height, const std::string& metrics,
                                                    std::string& error) {
  std::unique_ptr<BakedGlyphs> atlas(new BakedGlyphs());
  std::istringstream in(metrics);
  std::string line;
  int lineNo = 0;
  const auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return nullptr;
  };
  if (!std::getline(in, line) || (++lineNo, line != "glyph-atlas 1"))
    return fail("not a glyph atlas (expected \"glyph-atlas 1\")");
  if (!std::getline(in, line)) return fail("no sizes line");
  ++lineNo;
  {
    std::istringstream words(line);
    std::string word;
    words >> word;
    int size = 0;
    while (words >> size) {
      // Ascending order is needed by the binary_search below and the lower_bound in Render.
      if (size <= 0 || (!atlas->sizes_.empty() && size <= atlas->sizes_.back()))
        return fail("the sizes must be positive and ascending");
      atlas->sizes_.push_back(size);
    }
    // The loop ends at the first thing that is not a number; eof tells a finished line from a
    // stray word, so "sizes 16 32" passes and "sizes 16 ?" fails.
    if (word != "sizes" || atlas->sizes_.empty() || !words.eof()) return fail("a bad sizes line");
  }
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    std::istringstream words(line);
    unsigned long code = 0;
    int size = 0;
    Entry e;
    // Only the character code is hexadecimal: a line starting "41 32" is the letter A at size 32.
    words >> std::hex >> code >> std::dec >> size >> e.x >> e.y >> e.width >> e.height >>
        e.bearingX >> e.bearingY >> e.advance64;
    std::string rest;
    // Too few fields, a word left over or a code beyond the last Unicode code point all reject the
    // atlas.
    if (!words || (words >> rest) || code > 0x10FFFF) return fail("a bad glyph line");
    if (!std::binary_search(atlas->sizes_.begin(), atlas->sizes_.end(), size))
      return fail("a glyph of a size the atlas does not list");
    // Render indexes grey_ with these numbers and makes no check of its own.
    if (e.width < 0 || e.height < 0 || e.x < 0 || e.y < 0 || e.x + e.width > width ||
        e.y + e.height > height)
      return fail("a glyph outside the picture");
    // A repeated character and size replaces the earlier entry.
    atlas->entries_[Key(static_cast<char32_t>(code), size)] = e;
  }
  if (grey.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    error = "the picture's size does not match its pixels";
    return nullptr;
  }
  atlas->grey_ = std::move(grey);
  atlas->width_ = width;
  atlas->height_ = height;
  return atlas;
}

bool BakedGlyphs::Render(char32_t c, int pixelSize, GlyphBitmap& out) {
  // The nearest baked size at or above the one asked for that has the character, so that it is
  // only scaled down; failing that, the largest below.
  const auto above = std::lower_bound(sizes_.begin(), sizes_.end(), pixelSize);
  auto it = entries_.end();
  int size = 0;
  // With sizes 16, 32 and 64 and 24 asked for, this tries 32, then 64, and the next loop tries 16.
  // The assignment inside the call leaves size at the one that was found.
  for (auto s = above; s != sizes_.end() && it == entries_.end(); ++s)
    it = entries_.find(Key(c, size = *s));
  for (auto s = above; s != sizes_.begin() && it == entries_.end();)
    it = entries_.find(Key(c, size = *--s));
  if (it == entries_.end()) return false;
  const Entry& e = it->second;
  // Size 24 from a glyph baked at 32 gives 0.75, so a width of 20 becomes 15. A glyph from a
  // smaller size gives a scale above 1 and is enlarged.
  const double scale = static_cast<double>(pixelSize) / size;
  out.bearing =
      glm::vec2(static_cast<float>(e.bearingX * scale), static_cast<float>(e.bearingY * scale));
  // The advance is stored in 64ths of a pixel: 1344 is 21 pixels before scaling.
  out.advance = static_cast<float>(e.advance64 * scale / 64.0);
  // A character without ink, such as a space, still succeeds, because its advance moves the text
  // on.
  if (e.width == 0 || e.height == 0) {
    out.width = out.height = 0;
    out.alpha.clear();
    return true;
  }
  // At least one pixel, or a thin glyph could round away to nothing.
  out.width = std::max(1, static_cast<int>(std::lround(e.width * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(e.height * scale)));
  out.alpha.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  // Each pixel is the average of the source pixels it covers, weighted by how much of each.
  const double sx = static_cast<double>(e.width) / out.width;
  const double sy = static_cast<double>(e.height) / out.height;
  for (int oy = 0; oy < out.height; ++oy) {
    const double y0 = oy * sy, y1 = (oy + 1) * sy;
    for (int ox = 0; ox < out.width; ++ox) {
      const double x0 = ox * sx, x1 = (ox + 1) * sx;
      double sum = 0.0, area = 0.0;
      for (int y = static_cast<int>(y0); y < e.height && y < y1; ++y) {
        // The overlap of source row y with the output pixel. At 20 source rows to 15, output row 1
        // spans 1.33 to 2.67, so rows 1 and 2 weigh 0.67 each; columns work the same way.
        const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        for (int x = static_cast<int>(x0); x < e.width && x < x1; ++x) {
          const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
          // Rows are a whole picture width apart, and the glyph's box starts at e.x, e.y within
          // it.
          const std::size_t at = static_cast<std::size_t>(e.y + y) * width_ + (e.x + x);
          sum += grey_[at] * wx * wy;
          area += wx * wy;
        }
      }
      out.alpha[static_cast<std::size_t>(oy) * out.width + ox] =
          static_cast<unsigned char>(std::lround(area > 0 ? sum / area : 0.0));
    }
  }
  return true;
}

}  // namespace backends::gles
