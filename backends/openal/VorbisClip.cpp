/*
 * Decodes a whole clip into memory on top of VorbisStream, which opens and checks the file.
 */
#include "backends/openal/VorbisClip.h"

#include "backends/openal/VorbisStream.h"

namespace backends {

// Makes room for the sound's full length, reads once without looping, then cuts the samples to
// what came: on a stream already partly read, that is only the rest.
DecodedClip DecodeWhole(VorbisStream& stream) {
  DecodedClip clip;
  clip.channels = stream.channels();
  clip.sampleRate = stream.sampleRate();
  clip.samples.resize(static_cast<std::size_t>(stream.frames()) *
                      static_cast<std::size_t>(stream.channels()));
  const int got = stream.Read(clip.samples.data(), static_cast<int>(stream.frames()), false);
  clip.samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(clip.channels));
  return clip;
}

std::optional<DecodedClip> DecodeVorbisFile(const std::filesystem::path& file, std::string& error) {
  const auto stream = VorbisStream::Open(file, error);
  if (!stream) return std::nullopt;
  return DecodeWhole(*stream);
}

}  // namespace backends
