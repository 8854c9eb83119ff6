#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// A player of one sound clip. It keeps what a sound backend needs (clip, loop, volume, whether
// it plays); the backend that makes it audible is chosen by the application.
class AudioSource : public Component {
 public:
  std::string m_Clip;
  bool m_Loop = false;
  bool m_PlayOnAwake = false;
  float m_Volume = 1.0f;

  static void Describe(TypeBuilder<AudioSource>& b) {
    b.Field("m_Clip", &AudioSource::m_Clip)
        .Field("m_Loop", &AudioSource::m_Loop)
        .Field("m_PlayOnAwake", &AudioSource::m_PlayOnAwake)
        .Field("m_Volume", &AudioSource::m_Volume);
  }

  void Awake() override {
    if (m_PlayOnAwake) Play();
  }
  void OnDisable() override { playing_ = false; }
  void Play() { playing_ = !m_Clip.empty(); }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace engine
