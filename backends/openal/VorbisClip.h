#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backends {

class VorbisStream;

// A clip decoded whole: 16-bit samples, interleaved by channel.
struct DecodedClip {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
  std::int64_t frames() const {
    return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
  }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0; }
};

// Decodes an OGG Vorbis file whole; nullopt with the reason in `error` when it is missing, is not
// OGG Vorbis, is damaged anywhere (cut short too) or holds no sound. Mono and stereo only, as a
// sound device takes them.
std::optional<DecodedClip> DecodeVorbisFile(const std::filesystem::path& file, std::string& error);
// What is left of an open stream, decoded whole.
DecodedClip DecodeWhole(VorbisStream& stream);

}  // namespace backends
