/*
 * Turns PNG or JPEG bytes in memory into a Picture, with stb_image built privately into this
 * source and limited to those two formats. The header alone is parsed first, so the size limits
 * are checked before the pixels are decoded. Each refusal sets error and returns nullopt; on
 * success error is left as it was.
 */
#include "engine/services/PictureDecode.h"

#include <climits>
#include <cstring>

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes, int maxWidth,
                                     int maxHeight, std::string& error) {
  // stb_image takes the length as an int, so a larger buffer must be refused before the cast
  // below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "no picture data";
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0;
  int h = 0;
  int channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
    error = "not a PNG or JPEG picture";
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > maxWidth || h > maxHeight) {
    error = "the picture is " + std::to_string(w) + "x" + std::to_string(h) + ", more than " +
            std::to_string(maxWidth) + "x" + std::to_string(maxHeight);
    return std::nullopt;
  }
  // The final 4 asks for RGBA whatever the file holds, so channels may still say 3 here and must
  // not be used to size the buffer.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) {
    error = std::string("the picture cannot be decoded: ") + stbi_failure_reason();
    return std::nullopt;
  }
  Picture picture;
  picture.width = w;
  picture.height = h;
  // Widened before multiplying: 30000x30000x4 is 3,600,000,000, more than a 32-bit int holds.
  const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  picture.rgba.assign(pixels, pixels + size);
  stbi_image_free(pixels);
  return picture;
}

}  // namespace engine
