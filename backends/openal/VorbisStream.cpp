#include "backends/openal/VorbisStream.h"

#include <vector>

// The decoder's code is in Debian's libstb; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace backends {

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::filesystem::path& file,
                                                 std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file";
    return nullptr;
  }
  if (std::filesystem::file_size(file, ec) == 0) {
    error = "an empty file";
    return nullptr;
  }
  int failure = 0;
  stb_vorbis* vorbis = stb_vorbis_open_filename(file.string().c_str(), &failure, nullptr);
  if (!vorbis) {
    error = "not an OGG Vorbis clip, or a damaged one";
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  const int channels = info.channels;
  if (channels < 1 || channels > 2) {
    stb_vorbis_close(vorbis);
    error = std::to_string(channels) + " channels; only mono and stereo clips are played";
    return nullptr;
  }
  // One pass through the whole file: a cut or garbled page shows as a decoder error here.
  std::vector<short> scratch(static_cast<std::size_t>(4096 * channels));
  std::int64_t frames = 0;
  for (;;) {
    const int got = stb_vorbis_get_samples_short_interleaved(vorbis, channels, scratch.data(),
                                                             static_cast<int>(scratch.size()));
    if (got <= 0) break;
    frames += got;
  }
  // A cut file decodes without an error up to the cut, but then what it decoded differs from
  // the length its last whole page gives.
  const int decodeError = stb_vorbis_get_error(vorbis);
  const bool damaged =
      (decodeError != VORBIS__no_error && decodeError != VORBIS_need_more_data) ||
      frames != static_cast<std::int64_t>(stb_vorbis_stream_length_in_samples(vorbis));
  if (damaged || info.sample_rate < 1 || frames == 0 || !stb_vorbis_seek_start(vorbis)) {
    stb_vorbis_close(vorbis);
    error = damaged ? "a damaged OGG Vorbis clip" : "a clip with no sound";
    return nullptr;
  }
  return std::unique_ptr<VorbisStream>(
      new VorbisStream(vorbis, channels, static_cast<int>(info.sample_rate), frames));
}

VorbisStream::~VorbisStream() {
  stb_vorbis_close(vorbis_);
}

bool VorbisStream::Rewind() {
  return stb_vorbis_seek_start(vorbis_) != 0;
}

int VorbisStream::Read(std::int16_t* out, int count, bool loop) {
  int written = 0;
  bool restarted = false;
  while (written < count) {
    const int got = stb_vorbis_get_samples_short_interleaved(
        vorbis_, channels_, out + static_cast<std::ptrdiff_t>(written) * channels_,
        (count - written) * channels_);
    if (got > 0) {
      written += got;
      restarted = false;
      continue;
    }
    // At the end: a loop goes on from the start; a start that gives nothing at once (the file
    // changed under us) ends the sound rather than spinning.
    if (!loop || restarted || !Rewind()) break;
    restarted = true;
  }
  return written;
}

}  // namespace backends
