#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class Log;

// What a voice is asked to play.
struct PlaySettings {
  std::string clip;     // a clip name: the file <clip folder>/<clip>.ogg
  std::string group;    // the mixer group it plays through; empty or unknown: the master
  float volume = 1.0f;  // the player's own gain, 0 to 1
  bool loop = false;
};

// One voice as it would be heard now, for reports and tests.
struct HeardVoice {
  AudioDevice::Voice voice = 0;
  PlaySettings settings;
  double position = 0.0;  // seconds into the clip
  bool paused = false;
  bool missing = false;   // the clip could not be loaded: the voice plays silence
  float decibels = 0.0f;  // the voice's level at the output: mixer groups plus own volume
};

// The engine's sound service: clips by name, voices that play them (an audio player holds one;
// the music is a looping voice in the music group), and the mixer with its groups and levels in
// decibels. It keeps the timeline itself, on the time the application gives it, so a one-shot
// ends at the same frame on every device, and tells the device what to play at which gain.
class Audio {
 public:
  using Voice = AudioDevice::Voice;

  // Clips are read from `clipFolder`; the device must outlive the service.
  Audio(AudioDevice& device, std::filesystem::path clipFolder);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Where faults are reported (once per clip); none when null.
  void SetLog(Log* log) { log_ = log; }
  AudioDevice& device() const { return device_; }

  // --- mixer
  void SetMixer(AudioMixer mixer);
  const AudioMixer& mixer() const { return mixer_; }
  // The mixer's exposed parameters (see AudioMixer); every voice follows at once.
  bool SetLevel(std::string_view parameter, float decibels);
  bool ClearLevel(std::string_view parameter);
  std::optional<float> Level(std::string_view parameter) const {
    return mixer_.GetFloat(parameter);
  }

  // --- voices
  Voice CreateVoice();
  // Stops the voice and forgets it.
  void ReleaseVoice(Voice voice);
  // Plays from the start, replacing what the voice played. An empty clip plays nothing. A clip
  // that cannot be loaded plays silence (logged once) until the voice is stopped or plays
  // again: with no length to end on, it keeps what the game sees as playing, as a player without
  // a sound file always did, rather than ending a one-shot before anyone could ask.
  void Play(Voice voice, PlaySettings settings);
  void Stop(Voice voice);
  void Pause(Voice voice);
  void Resume(Voice voice);
  void SetVolume(Voice voice, float volume);
  // Started, not paused, and neither stopped nor run to its end.
  bool IsPlaying(Voice voice) const;

  // Holds every voice while the program is away (a minimised window), without changing what
  // the game sees as playing; time does not pass for the voices meanwhile.
  void SetSuspended(bool suspended);
  bool suspended() const { return suspended_; }

  // Moves the timeline on: one-shots that reach their end stop. The device is updated first (a
  // streaming device refills its queues), suspended or not.
  void Advance(double seconds);

  // Every started voice (paused ones too), by voice number.
  std::vector<HeardVoice> Heard() const;
  // A voice is playing the clip.
  bool IsClipPlaying(std::string_view clip) const;
  // A clip's length in seconds, loading it if needed; nullopt when it cannot be loaded.
  std::optional<double> ClipLength(const std::string& clip);

 private:
  struct VoiceEntry {
    PlaySettings settings;
    bool playing = false;
    bool paused = false;
    bool missing = false;
    double position = 0.0;
    double length = 0.0;
  };

  float Gain(const VoiceEntry& entry) const;
  float OutputDecibels(const VoiceEntry& entry) const;
  bool OnDevice(const VoiceEntry& entry) const { return entry.playing && !entry.missing; }
  void EndVoice(Voice voice, VoiceEntry& entry);
  void UpdateGains();
  void Report(const std::string& text);

  AudioDevice& device_;
  std::filesystem::path clipFolder_;
  Log* log_ = nullptr;
  AudioMixer mixer_;
  std::map<Voice, VoiceEntry> voices_;
  std::map<std::string, std::optional<double>, std::less<>> clips_;
  Voice nextVoice_ = 1;
  bool suspended_ = false;
};

// A clip name is plain: letters, digits, '_' and '-', so that it always names a file inside the
// clip folder.
bool IsClipName(std::string_view clip);

}  // namespace engine
