#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "backends/gles/ColourGrid.h"
#include "backends/gles/GlHeaders.h"
#include "engine/core/Log.h"

namespace backends::gles {

struct Texture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
  bool placeholder = false;
  // Set when the picture is a smooth gradient that the interface draws as coloured cells
  // instead of reading the picture at every pixel.
  std::shared_ptr<const ColourGrid> grid;
};

// Pictures by name, read from `<folder>/<name>.png` at first use and kept while they are drawn.
// Past a budget, the pictures drawn longest ago (none drawn in the frame just ended) are let go
// at the end of a frame and read again when next drawn, so the memory of pictures stays about
// what the last screens showed however much of the game the player has seen. Under the budget
// too, a picture not drawn for a minute goes (the title's, once the game has been played a
// while): what stays is what the screens of the last minute showed. A picture that is missing
// or cannot be decoded is drawn as a checker board, so that the gap shows, and logged once.
class TextureCache {
 public:
  // A minute of frames at 60 a second.
  static constexpr std::uint64_t kDefaultIdleFrames = 3600;

  TextureCache(std::filesystem::path folder, engine::Log& log, std::size_t budget,
               std::uint64_t idleFrames = kDefaultIdleFrames);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // What the drawing needs of a picture: to read it at each pixel, or (the interface) its grid of
  // coloured cells where it has one, which needs no texture.
  enum class Use { Picture, Cells };
  // The picture, valid until the frame ends. For `Cells` a smooth picture has its `grid` and no
  // texture (`id` 0), and is made into one only once it is asked for as a `Picture`.
  const Texture& Get(const std::string& name, Use use = Use::Picture);
  // Ends a frame: lets go the pictures not drawn for `idleFrames` frames, then more, those drawn
  // longest ago first, while what the pictures hold is over the budget and some were not drawn
  // in this frame.
  void EndFrame();
  // A 1 x 1 white texture, for flat colours.
  const Texture& White() const { return white_; }
  // What the pictures read so far hold, in bytes (four per pixel, two for a grey picture, and
  // the corner colours of a grid; the placeholder not counted).
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Texture texture;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;  // the frame it was last drawn in
  };
  Texture Load(const std::string& name, Use use);
  void Release(std::unordered_map<std::string, Entry>::iterator it);

  std::filesystem::path folder_;
  engine::Log& log_;
  Texture white_;
  Texture checker_;
  std::unordered_map<std::string, Entry> textures_;
  std::size_t bytes_ = 0;
  std::size_t budget_;
  std::uint64_t idleFrames_;
  std::uint64_t frame_ = 0;
};

// Makes a texture of pixels in `format` (GL_RGBA: four bytes a pixel; GL_LUMINANCE_ALPHA: a
// brightness and an alpha), rows from the top.
Texture MakeTexture(int width, int height, const unsigned char* pixels, bool smooth,
                    GLenum format = GL_RGBA);

}  // namespace backends::gles
