/*
 * Plays named clips on numbered voices and keeps their timeline itself, leaving the device to make
 * the sound. A VoiceEntry holds what the caller sees, and OnDevice tells whether the device has a
 * matching voice to control. Play looks the clip up through ClipLength, Advance moves positions
 * and ends one-shots, and a mixer change reaches the running voices through UpdateGains. Pausing a
 * voice and suspending the service are separate flags, and a device voice runs only while neither
 * is set.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Frame times added up drift by a few ulps; a one-shot that is this close to its end has ended,
// so a 0.25 s clip ends on the 15th frame of 1/60 s, not the 16th.
constexpr double kEndTolerance = 1e-6;
}  // namespace

bool IsClipName(std::string_view clip) {
  return !clip.empty() && std::all_of(clip.begin(), clip.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

Audio::Audio(AudioDevice& device, std::filesystem::path clipFolder)
    : device_(device), clipFolder_(std::move(clipFolder)) {}

Audio::~Audio() {
  // The device outlives this object, so its voices could sound on without a stop.
  for (auto& [voice, entry] : voices_)
    if (OnDevice(entry)) device_.Stop(voice);
}

void Audio::Report(const std::string& text) {
  if (log_) log_->Once(LogLevel::Warning, text);
}

// ---------------------------------------------------------------- mixer

void Audio::SetMixer(AudioMixer mixer) {
  mixer_ = std::move(mixer);
  UpdateGains();
}

bool Audio::SetLevel(std::string_view parameter, float decibels) {
  if (!mixer_.SetFloat(parameter, decibels)) return false;
  UpdateGains();
  return true;
}

bool Audio::ClearLevel(std::string_view parameter) {
  if (!mixer_.ClearFloat(parameter)) return false;
  UpdateGains();
  return true;
}

float Audio::OutputDecibels(const VoiceEntry& entry) const {
  const float groups = mixer_.OutputDecibels(entry.settings.group);
  const float own = GainToDecibels(entry.settings.volume);
  // Silence on either side wins, so a loud group cannot lift a muted voice above the floor.
  // Otherwise the levels add: -6 dB and -20 dB give -26 dB.
  if (groups <= kSilentDecibels || own <= kSilentDecibels) return kSilentDecibels;
  return std::max(groups + own, kSilentDecibels);
}

float Audio::Gain(const VoiceEntry& entry) const {
  return DecibelsToGain(mixer_.OutputDecibels(entry.settings.group)) *
         std::clamp(entry.settings.volume, 0.0f, 1.0f);
}

void Audio::UpdateGains() {
  for (auto& [voice, entry] : voices_)
    if (OnDevice(entry)) device_.SetGain(voice, Gain(entry));
}

// ---------------------------------------------------------------- clips

std::optional<double> Audio::ClipLength(const std::string& clip) {
  // Failures are cached as nullopt too, so a bad clip is not loaded again.
  if (const auto it = clips_.find(clip); it != clips_.end()) return it->second;
  std::optional<double> length;
  std::string error;
  const std::filesystem::path file = clipFolder_ / (clip + ".ogg");
  // Checked before the device is asked, so a name such as "../door" never leads out of the clip
  // folder.
  if (!IsClipName(clip))
    error = "the name is not a plain clip name (letters, digits, '_' and '-')";
  else
    length = device_.LoadClip(clip, file, error);
  if (!length)
    Report("sound clip \"" + clip + "\" (" + file.string() + ") cannot be played: " + error +
           "; it stays silent");
  clips_.emplace(clip, length);
  return length;
}

// ---------------------------------------------------------------- voices

Audio::Voice Audio::CreateVoice() {
  const Voice voice = nextVoice_++;
  voices_.emplace(voice, VoiceEntry{});
  return voice;
}

void Audio::ReleaseVoice(Voice voice) {
  Stop(voice);
  voices_.erase(voice);
}

void Audio::EndVoice(Voice voice, VoiceEntry& entry) {
  // Must come before the flags are cleared, because OnDevice reads `playing`.
  if (OnDevice(entry)) device_.Stop(voice);
  entry.playing = false;
  entry.paused = false;
}

void Audio::Play(Voice voice, PlaySettings settings) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  VoiceEntry& entry = it->second;
  // Ends the old clip while `playing` and `missing` still describe it.
  EndVoice(voice, entry);
  entry.settings = std::move(settings);
  entry.position = 0.0;
  if (entry.settings.clip.empty()) return;
  const std::optional<double> length = ClipLength(entry.settings.clip);
  entry.missing = !length;
  entry.length = length.value_or(0.0);
  entry.playing = true;
  if (entry.missing) return;
  device_.Start(voice, entry.settings.clip, entry.settings.loop, Gain(entry));
  // A voice started during suspension is held at once; SetSuspended(false) lets it go.
  if (suspended_) device_.Pause(voice);
}

void Audio::Stop(Voice voice) {
  if (const auto it = voices_.find(voice); it != voices_.end()) EndVoice(voice, it->second);
}

void Audio::Pause(Voice voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.playing || it->second.paused) return;
  it->second.paused = true;
  // While suspended the device voice is already held, so only the flag changes.
  if (OnDevice(it->second) && !suspended_) device_.Pause(voice);
}

void Audio::Resume(Voice voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  // While suspended, clearing the flag is enough: SetSuspended(false) resumes the device voice
  // later.
  if (OnDevice(it->second) && !suspended_) device_.Resume(voice);
}

void Audio::SetVolume(Voice voice, float volume) {
  const auto it = voices_.find(voice);
  // NaN would pass through the clamp in Gain, so the old volume stays.
  if (it == voices_.end() || std::isnan(volume)) return;
  it->second.settings.volume = volume;
  if (OnDevice(it->second)) device_.SetGain(voice, Gain(it->second));
}

bool Audio::IsPlaying(Voice voice) const {
  const auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing && !it->second.paused;
}

void Audio::SetSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  for (auto& [voice, entry] : voices_) {
    // A voice the caller paused is already held and must stay so when the suspension ends.
    if (!OnDevice(entry) || entry.paused) continue;
    if (suspended)
      device_.Pause(voice);
    else
      device_.Resume(voice);
  }
}

void Audio::Advance(double seconds) {
  device_.Update();
  // The negated test also drops NaN, which would spoil the positions for good.
  if (suspended_ || !(seconds > 0.0)) return;
  for (auto& [voice, entry] : voices_) {
    if (!entry.playing || entry.paused || entry.missing) continue;
    entry.position += seconds;
    if (entry.settings.loop) {
      // fmod copes with a step longer than the clip: at length 2, position 1.5 plus 5 gives 0.5. A
      // length of 0 would give NaN.
      if (entry.length > 0.0) entry.position = std::fmod(entry.position, entry.length);
    } else if (entry.position >= entry.length - kEndTolerance) {
      EndVoice(voice, entry);
    }
  }
}

std::vector<HeardVoice> Audio::Heard() const {
  std::vector<HeardVoice> heard;
  for (const auto& [voice, entry] : voices_) {
    if (!entry.playing) continue;
    heard.push_back(HeardVoice{voice, entry.settings, entry.position, entry.paused, entry.missing,
                               entry.missing ? kSilentDecibels : OutputDecibels(entry)});
  }
  return heard;
}

bool Audio::IsClipPlaying(std::string_view clip) const {
  // A clip that could not be loaded counts as playing here too, as in IsPlaying.
  return std::any_of(voices_.begin(), voices_.end(), [&](const auto& v) {
    return v.second.playing && !v.second.paused && v.second.settings.clip == clip;
  });
}

}  // namespace engine
