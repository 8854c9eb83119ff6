#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "backends/gles/GlHeaders.h"
#include "backends/gles/GlyphSource.h"
#include "engine/core/Log.h"

namespace backends::gles {

// One character ready to draw: where it sits in the atlas and how it stands on the line.
struct Glyph {
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  glm::vec2 size{0.0f};     // pixels
  glm::vec2 bearing{0.0f};  // from the pen to the top left corner, pixels, y down
  float advance = 0.0f;     // pixels
};

// Characters of the game's bundled font (from its GlyphSource) placed into one alpha texture,
// each character at each pixel size once. The texture starts 512 pixels square (a quarter of a
// megabyte), which holds what the title, the room's screens and the mine show, and doubles when
// it fills, up to 2048 (a hint board's pages in a script of thousands of characters); when that
// fills too, it starts again. Without a readable font every character is drawn as a hollow box
// of its size (logged once), so that text still shows where it stands.
class GlyphAtlas {
 public:
  GlyphAtlas(const std::filesystem::path& fontFolder, engine::Log& log);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const Glyph& Get(char32_t c, int pixelSize);
  // The distance between two lines at that size, pixels.
  float LineHeight(int pixelSize) const { return static_cast<float>(pixelSize) * 1.25f; }
  // From the top of a line to its base line, pixels.
  float Ascent(int pixelSize) const { return static_cast<float>(pixelSize) * 0.95f; }
  GLuint texture() const { return texture_; }
  // What the atlas texture holds, in bytes (one per pixel).
  std::size_t bytes() const { return static_cast<std::size_t>(side_) * side_; }
  int side() const { return side_; }
  bool hasFont() const { return source_ != nullptr; }
  // Called before a full atlas starts again, so that text already queued is drawn first.
  void SetBeforeClear(std::function<void()> call) { beforeClear_ = std::move(call); }

 private:
  Glyph Render(char32_t c, int pixelSize);
  Glyph Place(int width, int height, const unsigned char* alpha, int pitch);
  void Allocate();
  void Clear();

  static constexpr int kFirstSide = 512;
  static constexpr int kLargestSide = 2048;

  engine::Log& log_;
  std::unique_ptr<GlyphSource> source_;
  GLuint texture_ = 0;
  int side_ = kFirstSide;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::function<void()> beforeClear_;
};

}  // namespace backends::gles
