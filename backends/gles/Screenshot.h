#pragma once

#include <filesystem>
#include <string>

namespace backends::gles {

// Writes what the current framebuffer shows (width x height pixels) to a PNG file; the reason
// when it cannot.
std::string WriteScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace backends::gles
