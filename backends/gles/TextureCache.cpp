/*
 * Loads PNG pictures into GL textures and keeps them by name, counting their bytes. A request goes
 * through Get, which calls Load for a name it does not hold and stamps the entry with the current
 * frame; EndFrame compares those stamps to choose what Release lets go, then moves the frame
 * number on. The byte total is raised in Load and lowered in Release. Names that fail to load
 * share the checker texture, which counts no bytes.
 */
#include "backends/gles/TextureCache.h"

#include <stb_image.h>

#include <iterator>
#include <vector>

namespace backends::gles {

Texture MakeTexture(int width, int height, const unsigned char* pixels, bool smooth,
                    GLenum format) {
  Texture t;
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  // Rows are tightly packed: a two-byte picture 3 pixels wide has rows of 6 bytes, which GL's
  // default alignment of 4 would read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // ES 3.0 has a sized format for RGBA, but GL_LUMINANCE_ALPHA has to be given as both the
  // internal and the external format.
  const GLint internal = format == GL_RGBA ? GL_RGBA8 : static_cast<GLint>(format);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

TextureCache::TextureCache(std::filesystem::path folder, engine::Log& log, std::size_t budget,
                           std::uint64_t idleFrames)
    : folder_(std::move(folder)), log_(log), budget_(budget), idleFrames_(idleFrames) {
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(1, 1, white, false);
  // Magenta and dark grey squares: no picture of the game looks like this.
  constexpr int kSide = 8;
  std::vector<unsigned char> checker(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      unsigned char* p = &checker[static_cast<std::size_t>((y * kSide + x) * 4)];
      // Squares of 2 x 2 pixels: (0,0) gives 0 and is light, (2,0) gives 1 and is dark, (2,2)
      // gives 2 and is light again.
      const bool light = ((x / 2) + (y / 2)) % 2 == 0;
      p[0] = light ? 230 : 40;
      p[1] = light ? 0 : 40;
      p[2] = light ? 200 : 40;
      p[3] = 255;
    }
  }
  checker_ = MakeTexture(kSide, kSide, checker.data(), false);
  // The checker is still bound from MakeTexture, so these calls replace its clamping and let the
  // pattern tile.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  checker_.placeholder = true;
}

TextureCache::~TextureCache() {
  // Placeholder entries carry the checker's own id, which is deleted once below. Entries with
  // cells alone have id 0, which GL ignores.
  for (auto& [name, entry] : textures_)
    if (!entry.texture.placeholder) glDeleteTextures(1, &entry.texture.id);
  glDeleteTextures(1, &white_.id);
  glDeleteTextures(1, &checker_.id);
}

// A picture already loaded whole also answers a request for cells. A failed load is stored like
// any other, so the file is not tried again on each call.
const Texture& TextureCache::Get(const std::string& name, Use use) {
  auto it = textures_.find(name);
  // A smooth picture read for its cells alone is read again, whole, when a shape wears it.
  if (it != textures_.end() && use == Use::Picture && it->second.texture.id == 0) {
    Release(it);
    it = textures_.end();
  }
  if (it == textures_.end()) {
    // Load adds what it keeps to the total, so the difference is this entry's share, and 0 for the
    // placeholder.
    const std::size_t before = bytes_;
    Entry entry;
    entry.texture = Load(name, use);
    entry.bytes = bytes_ - before;
    it = textures_.emplace(name, entry).first;
  }
  it->second.lastFrame = frame_;
  return it->second.texture;
}

// Must not be given a placeholder entry, since that would delete the shared checker. Get passes
// only entries with id 0, and EndFrame only those with bytes above 0.
void TextureCache::Release(std::unordered_map<std::string, Entry>::iterator it) {
  if (it->second.texture.id != 0) glDeleteTextures(1, &it->second.texture.id);
  bytes_ -= it->second.bytes;
  textures_.erase(it);
}

void TextureCache::EndFrame() {
  if (frame_ >= idleFrames_) {
    for (auto it = textures_.begin(); it != textures_.end();) {
      // Taken before Release erases the entry; erasing leaves the other iterators of an
      // unordered_map valid.
      const auto next = std::next(it);
      // With 3600 idle frames, a picture last drawn in frame 10 goes at the end of frame 3610.
      if (it->second.bytes > 0 && it->second.lastFrame + idleFrames_ <= frame_) Release(it);
      it = next;
    }
  }
  // Each round looks for the entry with the oldest stamp and releases that one alone, until the
  // total fits the budget.
  while (bytes_ > budget_) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
      if (it->second.bytes > 0 && it->second.lastFrame < frame_ &&
          (oldest == textures_.end() || it->second.lastFrame < oldest->second.lastFrame))
        oldest = it;
    if (oldest == textures_.end()) break;  // all drawn in this frame
    Release(oldest);
  }
  ++frame_;
}

Texture TextureCache::Load(const std::string& name, Use use) {
  // A name is a file inside the pictures folder, never a path that leaves it.
  const bool plain = !name.empty() && name.find("..") == std::string::npos && name.front() != '/';
  const std::filesystem::path file = folder_ / (name + ".png");
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = plain ? stbi_load(file.string().c_str(), &w, &h, &channels, 4) : nullptr;
  if (!pixels) {
    log_.Once(engine::LogLevel::Warning,
              "picture \"" + name + "\" cannot be read (" +
                  (plain ? std::string(stbi_failure_reason()) : std::string("not a plain name")) +
                  "); drawn as a placeholder");
    return checker_;
  }
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::shared_ptr<const ColourGrid> grid;
  if (auto fitted = FitColourGrid(pixels, w, h)) {
    bytes_ += fitted->corners.size() * sizeof(glm::vec4);
    grid = std::make_shared<const ColourGrid>(std::move(*fitted));
  }
  // The size is still filled in, though no texture is made and only the grid's corners count as
  // bytes.
  if (grid && use == Use::Cells) {
    stbi_image_free(pixels);
    Texture cells;
    cells.width = w;
    cells.height = h;
    cells.grid = std::move(grid);
    return cells;
  }
  // A picture in shades of grey alone (the black light's white glow fading out) keeps one
  // brightness and its alpha per pixel: half the memory, sampled as the same colours.
  bool grey = true;
  for (std::size_t i = 0; i < count && grey; ++i)
    grey = pixels[i * 4] == pixels[i * 4 + 1] && pixels[i * 4] == pixels[i * 4 + 2];
  Texture t;
  if (grey) {
    std::vector<unsigned char> pairs(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
      pairs[i * 2] = pixels[i * 4];
      pairs[i * 2 + 1] = pixels[i * 4 + 3];
    }
    t = MakeTexture(w, h, pairs.data(), true, GL_LUMINANCE_ALPHA);
  } else {
    t = MakeTexture(w, h, pixels, true);
  }
  t.grid = std::move(grid);
  // Only the driver's copy stays: the decoded pixels go at once.
  stbi_image_free(pixels);
  // A 100 x 50 picture counts 20000 bytes in colour and 10000 in grey, on top of its grid's
  // corners.
  bytes_ += count * (grey ? 2 : 4);
  return t;
}

}  // namespace backends::gles
