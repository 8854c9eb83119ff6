#include "backends/gles/GlyphAtlas.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace backends::gles {

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFolder, engine::Log& log) : log_(log) {
  glGenTextures(1, &texture_);
  Allocate();
  source_ = OpenGlyphSource(fontFolder, log_);
}

void GlyphAtlas::Allocate() {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side_, side_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Clear();
}

GlyphAtlas::~GlyphAtlas() {
  glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  // Cleared a band of rows at a time: the gaps between characters must read as nothing to the
  // smoothing, and a band costs 64 KB where the whole side at once would cost up to 4 MB.
  constexpr int kBand = 32;
  const std::vector<unsigned char> zero(static_cast<std::size_t>(side_) * kBand, 0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int y = 0; y < side_; y += kBand)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, side_, std::min(kBand, side_ - y), GL_RED,
                    GL_UNSIGNED_BYTE, zero.data());
  penX_ = 1;
  penY_ = 1;
  rowHeight_ = 0;
}

const Glyph& GlyphAtlas::Get(char32_t c, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  const std::uint64_t key =
      (static_cast<std::uint64_t>(c) << 16) | static_cast<unsigned>(pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g = Render(c, pixelSize);
  return glyphs_.emplace(key, g).first->second;
}

Glyph GlyphAtlas::Render(char32_t c, int pixelSize) {
  GlyphBitmap bitmap;
  if (c == U' ' || c == U'\t') {
    // A tab is as wide as a space; without a font, a space is 0.3 of the size.
    Glyph g;
    g.advance =
        source_ && source_->Render(U' ', pixelSize, bitmap) ? bitmap.advance : pixelSize * 0.3f;
    return g;
  }
  if (source_) {
    if (source_->Render(c, pixelSize, bitmap)) {
      Glyph g = Place(bitmap.width, bitmap.height, bitmap.alpha.data(), bitmap.width);
      g.bearing = bitmap.bearing;
      g.advance = bitmap.advance;
      return g;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    log_.Once(engine::LogLevel::Warning,
              std::string("the font has no character ") + code + "; drawn as a box");
  }
  // A hollow box a little narrower than the size, standing on the base line.
  const int w = std::max(3, pixelSize * 6 / 10);
  const int h = std::max(3, pixelSize * 7 / 10);
  const int stroke = std::max(1, pixelSize / 14);
  std::vector<unsigned char> box(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < stroke || y < stroke || x >= w - stroke || y >= h - stroke)
        box[static_cast<std::size_t>(y * w + x)] = 255;
  Glyph g = Place(w, h, box.data(), w);
  g.bearing = glm::vec2(pixelSize * 0.1f, -static_cast<float>(h));
  g.advance = static_cast<float>(pixelSize) * 0.8f;
  return g;
}

Glyph GlyphAtlas::Place(int width, int height, const unsigned char* alpha, int pitch) {
  Glyph g;
  g.size = glm::vec2(static_cast<float>(width), static_cast<float>(height));
  if (width <= 0 || height <= 0 || width >= side_ || height >= side_) return g;
  if (penX_ + width + 1 > side_) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + height + 1 > side_) {
    // Full: grow, or at the largest start again; either way the characters placed so far move,
    // so the text queued with them is drawn first, and those still needed are rendered anew as
    // they come.
    if (beforeClear_) beforeClear_();
    if (side_ < kLargestSide) {
      side_ *= 2;
      Allocate();
    } else {
      Clear();
    }
  }
  std::vector<unsigned char> rows(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    std::copy_n(alpha + static_cast<std::ptrdiff_t>(y) * pitch, width,
                rows.begin() + static_cast<std::ptrdiff_t>(y) * width);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, width, height, GL_RED, GL_UNSIGNED_BYTE,
                  rows.data());
  const float s = static_cast<float>(side_);
  g.uvMin = glm::vec2(static_cast<float>(penX_) / s, static_cast<float>(penY_) / s);
  g.uvMax =
      glm::vec2(static_cast<float>(penX_ + width) / s, static_cast<float>(penY_ + height) / s);
  penX_ += width + 1;
  rowHeight_ = std::max(rowHeight_, height);
  return g;
}

}  // namespace backends::gles
