#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A device without sound output that keeps what it was told: the clips it loaded (their length
// read from the file's container, so that one-shots end when they would be heard to end) and
// what each voice plays at which gain. The headless player and the tests play on it, and a
// program whose sound device is missing falls back to it.
class RecordingAudioDevice : public AudioDevice {
 public:
  struct VoiceState {
    std::string clip;
    bool loop = false;
    float gain = 0.0f;
    bool paused = false;
  };

  std::string Describe() const override { return "recording, no sound output"; }
  std::optional<double> LoadClip(const std::string& clip, const std::filesystem::path& file,
                                 std::string& error) override;
  void Start(Voice voice, const std::string& clip, bool loop, float gain) override;
  void SetGain(Voice voice, float gain) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void Stop(Voice voice) override;

  // What each voice plays now; a stopped voice is gone.
  const std::map<Voice, VoiceState>& voices() const { return voices_; }
  // Every call, in order, one line each ("start 3 se_tap once gain 0.5"), for tests.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::map<Voice, VoiceState> voices_;
  std::vector<std::string> calls_;
};

}  // namespace engine
