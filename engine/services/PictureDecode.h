#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: rows from the top, four bytes (RGBA) per pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Decodes a PNG or JPEG file held in memory. Anything else, a damaged file, or a picture larger
// than maxWidth x maxHeight is refused with the reason, before any pixel memory is taken: the
// size is read from the file's header first.
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes, int maxWidth,
                                     int maxHeight, std::string& error);

}  // namespace engine
