// The browser's characters: the atlas baked from the bundled font at build time and put into the
// font folder beside it (see tools/font-atlas), as glyphs.png and glyphs.txt.
#include "backends/gles/BakedGlyphs.h"

namespace backends::gles {

std::unique_ptr<GlyphSource> OpenGlyphSource(const std::filesystem::path& fontFolder,
                                             engine::Log& log) {
  std::string error;
  auto atlas = BakedGlyphs::Load(fontFolder / "glyphs.png", fontFolder / "glyphs.txt", error);
  if (!atlas) log.Once(engine::LogLevel::Warning, error + "; text is drawn as boxes");
  return atlas;
}

}  // namespace backends::gles
