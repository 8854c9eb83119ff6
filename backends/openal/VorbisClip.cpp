#include "backends/openal/VorbisClip.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

// The decoder's code is in Debian's libstb; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace backends {

std::optional<DecodedClip> DecodeVorbisFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "no such file";
    return std::nullopt;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    error = "an empty file";
    return std::nullopt;
  }
  int channels = 0;
  int rate = 0;
  short* output = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &rate, &output);
  if (frames < 0 || !output) {
    std::free(output);
    error = "not an OGG Vorbis clip, or a damaged one";
    return std::nullopt;
  }
  DecodedClip clip;
  clip.channels = channels;
  clip.sampleRate = rate;
  clip.samples.assign(output, output + static_cast<std::size_t>(frames) * channels);
  std::free(output);
  if (channels < 1 || channels > 2) {
    error = std::to_string(channels) + " channels; only mono and stereo clips are played";
    return std::nullopt;
  }
  if (rate < 1 || frames == 0) {
    error = "a clip with no sound";
    return std::nullopt;
  }
  return clip;
}

}  // namespace backends
