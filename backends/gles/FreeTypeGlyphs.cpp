// The desktop's characters: rendered by FreeType from the first font file of the folder.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>
#include <vector>

#include "backends/gles/GlyphSource.h"

namespace backends::gles {

namespace {

// The font file in the folder: the first .ttf, .otf or .ttc by name.
std::filesystem::path FindFont(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> fonts;
  std::error_code ec;
  // Passing the error code makes a folder that cannot be opened give an empty loop instead of an
  // exception, so the caller gets an empty path.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const auto ext = entry.path().extension().string();
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") fonts.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the choice the same from run to run.
  std::sort(fonts.begin(), fonts.end());
  return fonts.empty() ? std::filesystem::path() : fonts.front();
}

// Owns both handles from construction on, hence no copying: a second owner would release them
// again.
class FreeTypeGlyphs final : public GlyphSource {
 public:
  FreeTypeGlyphs(FT_Library library, FT_Face face) : library_(library), face_(face) {}
  ~FreeTypeGlyphs() override {
    // The face goes first, because closing the library also destroys the faces still open in it.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  FreeTypeGlyphs(const FreeTypeGlyphs&) = delete;
  FreeTypeGlyphs& operator=(const FreeTypeGlyphs&) = delete;

  bool Render(char32_t c, int pixelSize, GlyphBitmap& out) override {
    const FT_UInt index = FT_Get_Char_Index(face_, c);
    // Index 0 means the font lacks the character; returning false makes GlyphAtlas draw its hollow
    // box. The size is set on each call since the one face serves all sizes.
    if (index == 0 || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_RENDER) != 0)
      return false;
    const FT_GlyphSlot slot = face_->glyph;
    out.width = static_cast<int>(slot->bitmap.width);
    out.height = static_cast<int>(slot->bitmap.rows);
    out.alpha.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // Rows in the slot lie `pitch` bytes apart, which can exceed the width; they are packed
    // tightly because GlyphAtlas reads them with the width as pitch.
    for (int y = 0; y < out.height; ++y)
      std::copy_n(slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch,
                  out.width, out.alpha.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    // FreeType measures the top upwards from the base line, so a top of 12 becomes -12 with y
    // down.
    out.bearing =
        glm::vec2(static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top));
    // The advance is in 64ths of a pixel: 640 gives 10.
    out.advance = static_cast<float>(slot->advance.x) / 64.0f;
    return true;
  }

 private:
  FT_Library library_;
  FT_Face face_;
};

}  // namespace

std::unique_ptr<GlyphSource> OpenGlyphSource(const std::filesystem::path& fontFolder,
                                             engine::Log& log) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    log.Once(engine::LogLevel::Warning, "the font library cannot start; text is drawn as boxes");
    return nullptr;
  }
  const std::filesystem::path file = FindFont(fontFolder);
  FT_Face face = nullptr;
  if (file.empty() || FT_New_Face(lib, file.string().c_str(), 0, &face) != 0) {
    // No FreeTypeGlyphs exists yet to release the library, so this path must.
    FT_Done_FreeType(lib);
    log.Once(engine::LogLevel::Warning,
             "no readable font in " + fontFolder.string() + "; text is drawn as boxes");
    return nullptr;
  }
  return std::make_unique<FreeTypeGlyphs>(lib, face);
}

}  // namespace backends::gles
