/*
 * Makes no sound, but keeps the state of each voice in a map and writes a line of text for what it
 * was told. Start creates a voice's entry, the gain, pause and resume calls change it and Stop
 * removes it; for a voice without an entry those calls do nothing and add no line.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <cstdio>

#include "engine/audio/OggVorbisInfo.h"

namespace engine {
namespace {

// Four significant digits keep the lines short and steady to compare: a third is written 0.3333.
std::string GainText(float gain) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", static_cast<double>(gain));
  return text;
}

}  // namespace

std::optional<double> RecordingAudioDevice::LoadClip(const std::string& clip,
                                                     const std::filesystem::path& file,
                                                     std::string& error) {
  // Noted before the file is read, so a load that fails is in the list too.
  calls_.push_back("load " + clip);
  const auto info = ReadOggVorbisInfo(file, error);
  if (!info) return std::nullopt;
  return info->seconds();
}

void RecordingAudioDevice::Start(Voice voice, const std::string& clip, bool loop, float gain) {
  // Starting a voice again replaces its whole state, so a paused voice comes back unpaused.
  voices_[voice] = VoiceState{clip, loop, gain, false};
  calls_.push_back("start " + std::to_string(voice) + " " + clip + (loop ? " loop" : " once") +
                   " gain " + GainText(gain));
}

void RecordingAudioDevice::SetGain(Voice voice, float gain) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.gain = gain;
  calls_.push_back("gain " + std::to_string(voice) + " " + GainText(gain));
}

void RecordingAudioDevice::Pause(Voice voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = true;
  calls_.push_back("pause " + std::to_string(voice));
}

void RecordingAudioDevice::Resume(Voice voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = false;
  calls_.push_back("resume " + std::to_string(voice));
}

void RecordingAudioDevice::Stop(Voice voice) {
  // Nothing erased means the voice was not playing, so a second stop adds no line.
  if (voices_.erase(voice) == 0) return;
  calls_.push_back("stop " + std::to_string(voice));
}

}  // namespace engine
