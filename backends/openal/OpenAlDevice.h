#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace backends {

class VorbisStream;

// The sound card through OpenAL, one source per voice. A short clip (the effects) is decoded
// whole into one buffer when first loaded; a long one (the music loop) is streamed: each voice
// playing it decodes it from its file into four buffers of half a second, which `Update`
// refills as they are played, and loops it by going on from the start inside a buffer, so the
// loop has no gap.
class OpenAlDevice : public engine::AudioDevice {
 public:
  struct Settings {
    // A clip larger than this decoded (16-bit samples) is streamed.
    std::size_t streamFromBytes = 256 * 1024;
    // The sound in each of a stream's four buffers: two seconds are queued, more than the
    // slowest frame (the first frame of a scene, which compiles the driver's shaders).
    double streamBufferSeconds = 0.5;
  };

  // Opens the default output device; nullptr with the reason in `error` when there is none.
  static std::unique_ptr<OpenAlDevice> Open(std::string& error) { return Open(error, Settings{}); }
  static std::unique_ptr<OpenAlDevice> Open(std::string& error, Settings settings);
  ~OpenAlDevice() override;

  std::string Describe() const override;
  std::optional<double> LoadClip(const std::string& clip, const std::filesystem::path& file,
                                 std::string& error) override;
  void Start(Voice voice, const std::string& clip, bool loop, float gain) override;
  void SetGain(Voice voice, float gain) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void Stop(Voice voice) override;
  // Refills the streamed voices' buffers that have been played, and starts again a stream
  // that ran dry (a frame that took longer than the queued sound).
  void Update() override;

  // The source of a voice as the device sees it, playing now and its gain (for tests).
  bool SourcePlaying(Voice voice) const;
  float SourceGain(Voice voice) const;
  // The clip is streamed, not held decoded (for tests).
  bool Streams(const std::string& clip) const { return streamed_.count(clip) > 0; }
  // Voices streaming now, and the frames each has played of its clip, loops included.
  std::size_t StreamingVoices() const { return streams_.size(); }
  std::int64_t StreamedFrames(Voice voice) const;

 private:
  static constexpr std::size_t kStreamBuffers = 4;

  struct Handles;
  struct StreamedClip {
    std::filesystem::path file;
  };
  struct Stream {
    std::unique_ptr<VorbisStream> decoder;
    std::array<unsigned, kStreamBuffers> buffers{};
    std::map<unsigned, int> queuedFrames;  // frames in each queued buffer
    std::int64_t playedFrames = 0;
    bool loop = false;
    bool ended = false;  // the decoder has given all it will
  };

  OpenAlDevice(std::unique_ptr<Handles> handles, Settings settings);
  unsigned Source(Voice voice);
  void StartStream(Voice voice, unsigned source, const StreamedClip& clip, bool loop, float gain);
  // Decodes the next piece into the buffer and queues it; false when the stream has ended.
  bool Queue(Stream& stream, unsigned source, unsigned buffer);
  void EndStream(Voice voice);

  std::unique_ptr<Handles> handles_;
  Settings settings_;
  std::map<std::string, unsigned> buffers_;
  std::map<std::string, StreamedClip> streamed_;
  std::map<Voice, unsigned> sources_;
  std::map<Voice, Stream> streams_;
  std::vector<std::int16_t> scratch_;
};

// The sound output a program plays through.
struct AudioOutput {
  std::unique_ptr<engine::AudioDevice> device;
  // What the player should be told, once; empty when sound plays.
  std::string notice;
  bool audible = false;
};

// The default sound device through OpenAL, or, when there is none, a recording device that keeps
// the game's sound silent, with a notice saying so.
AudioOutput OpenAudioDevice();

}  // namespace backends
