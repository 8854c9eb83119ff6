#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct stb_vorbis;

namespace backends {

// An OGG Vorbis file decoded a piece at a time, for sound too long to keep decoded whole (a
// minute of stereo at 44.1 kHz is 10 MB decoded): the decoder holds the file open and a few
// tens of kilobytes of its own state.
class VorbisStream {
 public:
  // Opens the file and checks it by decoding it through once, so that a damage anywhere in it
  // is found before it plays, and its length is known to the sample. nullptr with the reason in
  // `error` when it is missing, is not OGG Vorbis, is damaged or holds no sound; mono and stereo
  // only, as a sound device takes them.
  static std::unique_ptr<VorbisStream> Open(const std::filesystem::path& file, std::string& error);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  // The sound's length in frames (a sample per channel).
  std::int64_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / sampleRate_; }

  // Writes up to `count` frames of 16-bit samples, interleaved by channel, from where the last
  // read ended. With `loop` the sound goes on from its start when it ends, inside the same read,
  // so that the loop has no gap; without it the read stops at the end. The frames written: fewer
  // than asked only at the end of a sound that does not loop, 0 once it has ended or when the
  // file can no longer be decoded.
  int Read(std::int16_t* out, int count, bool loop);
  // Goes back to the start.
  bool Rewind();

 private:
  VorbisStream(stb_vorbis* vorbis, int channels, int sampleRate, std::int64_t frames)
      : vorbis_(vorbis), channels_(channels), sampleRate_(sampleRate), frames_(frames) {}

  stb_vorbis* vorbis_;
  int channels_;
  int sampleRate_;
  std::int64_t frames_;
};

}  // namespace backends
