#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"

namespace backends::gles {

// One character at one pixel size as an alpha bitmap (rows top down, `width` bytes each), with
// where it stands on the line.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> alpha;
  glm::vec2 bearing{0.0f};  // from the pen to the top left corner, pixels, y down
  float advance = 0.0f;     // pixels
};

// Where the characters of the game's font come from: rendered from the font file on the desktop,
// taken from an atlas baked at build time in the browser.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // The character at that size, or false when the font has none.
  virtual bool Render(char32_t c, int pixelSize, GlyphBitmap& out) = 0;
};

// The source this build draws text with, from the content's font folder; nullptr (with the
// reason logged once) when it has no readable font there.
std::unique_ptr<GlyphSource> OpenGlyphSource(const std::filesystem::path& fontFolder,
                                             engine::Log& log);

}  // namespace backends::gles
