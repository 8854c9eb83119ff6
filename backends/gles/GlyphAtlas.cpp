#include "backends/gles/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

namespace backends::gles {

namespace {

FT_Library Lib(void* p) {
  return static_cast<FT_Library>(p);
}
FT_Face Face(void* p) {
  return static_cast<FT_Face>(p);
}

// The font file in the folder: the first .ttf, .otf or .ttc by name.
std::filesystem::path FindFont(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> fonts;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const auto ext = entry.path().extension().string();
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") fonts.push_back(entry.path());
  }
  std::sort(fonts.begin(), fonts.end());
  return fonts.empty() ? std::filesystem::path() : fonts.front();
}

}  // namespace

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFolder, engine::Log& log) : log_(log) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side_, side_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Clear();

  const std::filesystem::path file = FindFont(fontFolder);
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    log_.Once(engine::LogLevel::Warning, "the font library cannot start; text is drawn as boxes");
    return;
  }
  library_ = lib;
  FT_Face face = nullptr;
  if (file.empty() || FT_New_Face(lib, file.string().c_str(), 0, &face) != 0) {
    log_.Once(engine::LogLevel::Warning,
              "no readable font in " + fontFolder.string() + "; text is drawn as boxes");
    return;
  }
  face_ = face;
}

GlyphAtlas::~GlyphAtlas() {
  if (face_) FT_Done_Face(Face(face_));
  if (library_) FT_Done_FreeType(Lib(library_));
  glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  std::vector<unsigned char> zero(static_cast<std::size_t>(side_) * side_, 0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, side_, side_, GL_RED, GL_UNSIGNED_BYTE, zero.data());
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
  if (c == U' ' || c == U'\t') {
    Glyph g;
    g.advance = pixelSize * 0.3f;
    if (face_ && FT_Set_Pixel_Sizes(Face(face_), 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Char(Face(face_), c, FT_LOAD_DEFAULT) == 0)
      g.advance = static_cast<float>(Face(face_)->glyph->advance.x) / 64.0f;
    return g;
  }
  if (face_) {
    FT_Face face = Face(face_);
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (index != 0 && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
      const FT_GlyphSlot slot = face->glyph;
      Glyph g = Place(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows),
                      slot->bitmap.buffer, slot->bitmap.pitch);
      g.bearing =
          glm::vec2(static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top));
      g.advance = static_cast<float>(slot->advance.x) / 64.0f;
      return g;
    }
    log_.Once(engine::LogLevel::Warning, "the font has no character U+" +
                                             std::to_string(static_cast<unsigned>(c)) +
                                             " (decimal); drawn as a box");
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
    // Full: start again; the characters still needed are rendered anew as they come.
    if (beforeClear_) beforeClear_();
    Clear();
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
