#include "backends/openal/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "backends/openal/VorbisClip.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace backends {

struct OpenAlDevice::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string name;
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no sound device could be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "the sound device refused a playing context";
    return nullptr;
  }
  auto handles = std::make_unique<Handles>();
  handles->device = device;
  handles->context = context;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  handles->name = name ? name : "default";
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(handles)));
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

OpenAlDevice::~OpenAlDevice() {
  for (auto& [voice, source] : sources_) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(handles_->context);
  alcCloseDevice(handles_->device);
}

std::string OpenAlDevice::Describe() const {
  return "sound device " + handles_->name;
}

std::optional<double> OpenAlDevice::LoadClip(const std::string& clip,
                                             const std::filesystem::path& file,
                                             std::string& error) {
  auto decoded = DecodeVorbisFile(file, error);
  if (!decoded) return std::nullopt;
  ALuint buffer = 0;
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) {
    error = "the sound device has no room for another clip";
    return std::nullopt;
  }
  alBufferData(buffer, decoded->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               decoded->samples.data(),
               static_cast<ALsizei>(decoded->samples.size() * sizeof(std::int16_t)),
               decoded->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    error = "the sound device refused the clip's samples";
    return std::nullopt;
  }
  buffers_.emplace(clip, buffer);
  return decoded->seconds();
}

// The voice's source, made on first use; 0 when the device has no more sources.
unsigned OpenAlDevice::Source(Voice voice) {
  if (const auto it = sources_.find(voice); it != sources_.end()) return it->second;
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  sources_.emplace(voice, source);
  return source;
}

void OpenAlDevice::Start(Voice voice, const std::string& clip, bool loop, float gain) {
  const auto buffer = buffers_.find(clip);
  const ALuint source = buffer == buffers_.end() ? 0 : Source(voice);
  if (source == 0) return;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, gain);
  alSourcePlay(source);
}

void OpenAlDevice::SetGain(Voice voice, float gain) {
  if (const auto it = sources_.find(voice); it != sources_.end())
    alSourcef(it->second, AL_GAIN, gain);
}

void OpenAlDevice::Pause(Voice voice) {
  if (const auto it = sources_.find(voice); it != sources_.end()) alSourcePause(it->second);
}

void OpenAlDevice::Resume(Voice voice) {
  const auto it = sources_.find(voice);
  if (it == sources_.end()) return;
  // Only a paused source goes on: playing a stopped one would start it again.
  ALint state = 0;
  alGetSourcei(it->second, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(it->second);
}

void OpenAlDevice::Stop(Voice voice) {
  if (const auto it = sources_.find(voice); it != sources_.end()) alSourceStop(it->second);
}

bool OpenAlDevice::SourcePlaying(Voice voice) const {
  const auto it = sources_.find(voice);
  if (it == sources_.end()) return false;
  ALint state = 0;
  alGetSourcei(it->second, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float OpenAlDevice::SourceGain(Voice voice) const {
  const auto it = sources_.find(voice);
  if (it == sources_.end()) return 0.0f;
  ALfloat gain = 0.0f;
  alGetSourcef(it->second, AL_GAIN, &gain);
  return gain;
}

AudioOutput OpenAudioDevice() {
  AudioOutput output;
  std::string error;
  if (auto device = OpenAlDevice::Open(error)) {
    output.device = std::move(device);
    output.audible = true;
    return output;
  }
  output.device = std::make_unique<engine::RecordingAudioDevice>();
  output.notice = "No sound: " + error + "; the game plays silently.";
  return output;
}

}  // namespace backends
