#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

// What the container of an OGG Vorbis clip says about it, read without decoding the sound: the
// first page's identification header and the last page's sample position.
struct OggVorbisInfo {
  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;  // samples per channel
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

// nullopt with the reason in `error` when the bytes are not an OGG Vorbis stream.
std::optional<OggVorbisInfo> ReadOggVorbisInfo(std::span<const unsigned char> bytes,
                                               std::string& error);
std::optional<OggVorbisInfo> ReadOggVorbisInfo(const std::filesystem::path& file,
                                               std::string& error);

}  // namespace engine
