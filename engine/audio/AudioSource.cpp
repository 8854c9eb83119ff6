#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

namespace engine {

void AudioSource::Awake() {
  // The clip is loaded as the player wakes, with its scene, rather than at its first play: the
  // music takes some 14 ms to decode, a dropped frame if it came at the tap that starts a game.
  if (!m_Clip.empty()) world().audio().ClipLength(m_Clip);
  if (m_PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  if (voice_ != 0) world().audio().ReleaseVoice(voice_);
  voice_ = 0;
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  Audio& audio = world().audio();
  if (voice_ == 0) voice_ = audio.CreateVoice();
  audio.Play(voice_, PlaySettings{m_Clip, m_Group, m_Volume, m_Loop});
}

void AudioSource::Stop() {
  if (voice_ != 0) world().audio().Stop(voice_);
}

void AudioSource::Pause() {
  if (voice_ != 0) world().audio().Pause(voice_);
}

void AudioSource::UnPause() {
  if (voice_ != 0) world().audio().Resume(voice_);
}

void AudioSource::SetVolume(float volume) {
  m_Volume = volume;
  if (voice_ != 0) world().audio().SetVolume(voice_, volume);
}

bool AudioSource::isPlaying() const {
  return voice_ != 0 && world().audio().IsPlaying(voice_);
}

}  // namespace engine
