#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What makes sound: a backend (a sound card through a sound library) or the recording device.
// It only does what it is told: the engine's Audio decides which clip plays on which voice, at
// which gain, and when a one-shot clip has ended, so that every device plays the same timeline.
class AudioDevice {
 public:
  using Voice = std::uint32_t;

  virtual ~AudioDevice() = default;

  // What the device is, for the log ("recording, no sound output").
  virtual std::string Describe() const = 0;
  // Makes the clip named `clip` ready from its file; its length in seconds, or nullopt with the
  // reason in `error` (missing, not a clip, damaged). Called once per clip.
  virtual std::optional<double> LoadClip(const std::string& clip, const std::filesystem::path& file,
                                         std::string& error) = 0;
  // Plays a loaded clip from its start on the voice, replacing what the voice played.
  virtual void Start(Voice voice, const std::string& clip, bool loop, float gain) = 0;
  // The voice's linear gain (0 is silence, 1 the clip as recorded).
  virtual void SetGain(Voice voice, float gain) = 0;
  virtual void Pause(Voice voice) = 0;
  virtual void Resume(Voice voice) = 0;
  // Ends what the voice plays; a voice that plays nothing ignores it.
  virtual void Stop(Voice voice) = 0;
  // Called once a frame: a device that streams long clips keeps their queues filled here.
  virtual void Update() {}
};

}  // namespace engine
