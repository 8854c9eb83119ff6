#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// A player of one sound clip at a time, through the world's audio service: playing again
// restarts, a new clip replaces the old one, and the player falls silent when its object is
// hidden or destroyed. `m_Group` routes it to a group of the mixer ("Music", "Effect"; empty is
// the master).
class AudioSource : public Component {
 public:
  std::string m_Clip;
  std::string m_Group;
  bool m_Loop = false;
  bool m_PlayOnAwake = false;
  float m_Volume = 1.0f;

  static void Describe(TypeBuilder<AudioSource>& b) {
    b.Field("m_Clip", &AudioSource::m_Clip)
        .Field("m_Group", &AudioSource::m_Group)
        .Field("m_Loop", &AudioSource::m_Loop)
        .Field("m_PlayOnAwake", &AudioSource::m_PlayOnAwake)
        .Field("m_Volume", &AudioSource::m_Volume);
  }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plays m_Clip from its start. A player that is hidden or disabled does not play.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void SetVolume(float volume);
  // Playing now: started, not paused, not stopped and, for a one-shot, not at its end.
  bool isPlaying() const;

 private:
  AudioDevice::Voice voice_ = 0;  // taken from the audio service on first use
};

}  // namespace engine
