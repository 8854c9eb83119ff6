#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/gles/GlyphSource.h"

namespace backends::gles {

// Characters taken from an atlas baked ahead of time (tools/font-atlas): an 8-bit grey PNG and a
// metrics text naming, for each character at each baked pixel size, its box in the picture and
// where it stands on the line. A size that was not baked is resampled (each pixel the average of
// what it covers) from the nearest larger one that has the character, or the largest below when
// none is larger, so text of any size still reads well.
//
// The metrics text: a first line "glyph-atlas 1", a line "sizes S1 S2 ..." and then one line per
// character and size, "CODEPOINT SIZE X Y WIDTH HEIGHT BEARING_X BEARING_Y ADVANCE64" (the code
// point in hexadecimal, the bearing in pixels with y down, the advance in 64ths of a pixel).
class BakedGlyphs final : public GlyphSource {
 public:
  // The atlas, or nullptr with the reason in `error` (a file missing, unreadable or malformed,
  // a box outside the picture).
  static std::unique_ptr<BakedGlyphs> Load(const std::filesystem::path& picture,
                                           const std::filesystem::path& metrics,
                                           std::string& error);
  // The same from what the files hold.
  static std::unique_ptr<BakedGlyphs> FromParts(std::vector<unsigned char> grey, int width,
                                                int height, const std::string& metrics,
                                                std::string& error);

  bool Render(char32_t c, int pixelSize, GlyphBitmap& out) override;
  const std::vector<int>& sizes() const { return sizes_; }

 private:
  struct Entry {
    int x = 0, y = 0, width = 0, height = 0, bearingX = 0, bearingY = 0, advance64 = 0;
  };
  BakedGlyphs() = default;
  static std::uint64_t Key(char32_t c, int size) {
    return (static_cast<std::uint64_t>(c) << 16) | static_cast<unsigned>(size);
  }

  std::vector<unsigned char> grey_;
  int width_ = 0, height_ = 0;
  std::vector<int> sizes_;  // ascending
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace backends::gles
