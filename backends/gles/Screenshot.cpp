/*
 * Reads the current framebuffer back as RGBA bytes, turns the rows upside down, makes the picture
 * opaque and has stb write it as a PNG. An empty result means the file was written; other text is
 * the reason it was not.
 */
#include "backends/gles/Screenshot.h"

#include <stb_image_write.h>

#include <cstring>
#include <vector>

#include "backends/gles/GlHeaders.h"

namespace backends::gles {

std::string WriteScreenshot(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0) return "the window has no pixels";
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The framebuffer's first row is the bottom one; a picture file starts at the top.
  std::vector<unsigned char> flipped(pixels.size());
  // With a height of 3, output row 0 comes from read row 2, row 1 from row 1 and row 2 from row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(&flipped[static_cast<std::size_t>(y) * rowBytes],
                &pixels[static_cast<std::size_t>(height - 1 - y) * rowBytes], rowBytes);
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;  // the window is opaque
  if (!stbi_write_png(file.string().c_str(), width, height, 4, flipped.data(),
                      static_cast<int>(rowBytes)))
    return "cannot write " + file.string();
  return {};
}

}  // namespace backends::gles
