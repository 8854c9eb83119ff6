#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace backends {

// The sound card through OpenAL: one buffer per clip, decoded whole when first loaded, and one
// source per voice.
class OpenAlDevice : public engine::AudioDevice {
 public:
  // Opens the default output device; nullptr with the reason in `error` when there is none.
  static std::unique_ptr<OpenAlDevice> Open(std::string& error);
  ~OpenAlDevice() override;

  std::string Describe() const override;
  std::optional<double> LoadClip(const std::string& clip, const std::filesystem::path& file,
                                 std::string& error) override;
  void Start(Voice voice, const std::string& clip, bool loop, float gain) override;
  void SetGain(Voice voice, float gain) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void Stop(Voice voice) override;

  // The source of a voice as the device sees it, playing now and its gain (for tests).
  bool SourcePlaying(Voice voice) const;
  float SourceGain(Voice voice) const;

 private:
  struct Handles;
  explicit OpenAlDevice(std::unique_ptr<Handles> handles);
  unsigned Source(Voice voice);

  std::unique_ptr<Handles> handles_;
  std::map<std::string, unsigned> buffers_;
  std::map<Voice, unsigned> sources_;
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
