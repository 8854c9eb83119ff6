/*
 * Plays the game's voices through OpenAL, each on its own source, made at its first start and kept
 * until the device closes. LoadClip files a clip under its name as a decoded buffer or, above the
 * size limit, as a path; Start looks in both tables and hands a path to StartStream. A stream then
 * depends on regular Update calls, which take played buffers off the source and have Queue fill
 * them again. EndStream frees a stream's buffers and has to run before its voice starts anything
 * else. OpenAudioDevice falls back to a silent device when Open fails.
 */
#include "backends/openal/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#if !defined(__EMSCRIPTEN__)
#include <AL/efx.h>
#endif

#include <algorithm>
#include <cmath>

#include "backends/openal/VorbisClip.h"
#include "backends/openal/VorbisStream.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace backends {

// Defined here so that the header needs no OpenAL types.
struct OpenAlDevice::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string name;
};

// Makes the context current before returning, since the al calls in the other methods act on the
// current context. Each failure undoes the steps before it, context first and device last, and
// gives its reason in `error`.
std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::string& error, Settings settings) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no sound device could be opened";
    return nullptr;
  }
  // The game plays its sound dry, through no effect slot: without the two auxiliary sends the
  // sound library gives every voice by default, each of its 256 voices is 3 KB smaller.
#if defined(ALC_MAX_AUXILIARY_SENDS)
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
#else
  // A null list asks for the default attributes.
  const ALCint* attributes = nullptr;
#endif
  ALCcontext* context = alcCreateContext(device, attributes);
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
  // The constructor is private, out of make_unique's reach, hence the plain new.
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(handles), settings));
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Handles> handles, Settings settings)
    : handles_(std::move(handles)), settings_(settings) {}

// The order matters: OpenAL refuses to delete a buffer that a source still holds, so streams and
// sources go before the clips' buffers. All of them need the context, which is released and
// destroyed next, and the device closes last.
OpenAlDevice::~OpenAlDevice() {
  while (!streams_.empty()) EndStream(streams_.begin()->first);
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
  // Opening checks the whole file and gives its length; a long clip is then kept as its file
  // only, a short one decoded whole.
  const auto stream = VorbisStream::Open(file, error);
  if (!stream) return std::nullopt;
  // Decoded size: a stereo clip at 44.1 kHz takes 176400 bytes a second, so the default limit of
  // 262144 bytes is reached after about 1.5 seconds. A clip of exactly the limit is still held
  // decoded.
  const auto bytes = static_cast<std::size_t>(stream->frames()) *
                     static_cast<std::size_t>(stream->channels()) * sizeof(std::int16_t);
  if (bytes > settings_.streamFromBytes) {
    streamed_[clip] = StreamedClip{file};
    return stream->seconds();
  }
  const DecodedClip decoded = DecodeWhole(*stream);
  if (decoded.frames() == 0) {
    error = "a clip with no sound";
    return std::nullopt;
  }
  ALuint buffer = 0;
  // OpenAL keeps an error until it is read; an older one is cleared here so that it is not taken
  // for a failure of the next call.
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) {
    error = "the sound device has no room for another clip";
    return std::nullopt;
  }
  // OpenAL copies the samples, so the decoded clip may go when the method returns.
  alBufferData(
      buffer, decoded.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, decoded.samples.data(),
      static_cast<ALsizei>(decoded.samples.size() * sizeof(std::int16_t)), decoded.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    error = "the sound device refused the clip's samples";
    return std::nullopt;
  }
  buffers_.emplace(clip, buffer);
  return decoded.seconds();
}

// The voice's source, made on first use; 0 when the device has no more sources.
unsigned OpenAlDevice::Source(Voice voice) {
  if (const auto it = sources_.find(voice); it != sources_.end()) return it->second;
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  // Nothing is stored on failure, so the voice's next start tries again.
  if (alGetError() != AL_NO_ERROR) return 0;
  sources_.emplace(voice, source);
  return source;
}

// An unknown clip, or a voice that can get no source, returns before anything is stopped.
// Otherwise the voice's old sound ends first, streamed or not, since a playing source does not
// accept another buffer.
void OpenAlDevice::Start(Voice voice, const std::string& clip, bool loop, float gain) {
  const auto buffer = buffers_.find(clip);
  const auto streamed = streamed_.find(clip);
  if (buffer == buffers_.end() && streamed == streamed_.end()) return;
  const ALuint source = Source(voice);
  if (source == 0) return;
  EndStream(voice);
  alSourceStop(source);
  if (streamed != streamed_.end()) {
    StartStream(voice, source, streamed->second, loop, gain);
    return;
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, gain);
  alSourcePlay(source);
}

// Expects EndStream to have removed the voice's old entry, as emplace would keep it in place of
// the new one. Opening decodes the whole file once as a check, so each start of a streamed clip
// costs that pass before it sounds.
void OpenAlDevice::StartStream(Voice voice, unsigned source, const StreamedClip& clip, bool loop,
                               float gain) {
  std::string error;
  Stream stream;
  // The file was whole when loaded; if it has gone since, the voice stays silent.
  stream.decoder = VorbisStream::Open(clip.file, error);
  if (!stream.decoder) return;
  stream.loop = loop;
  alGetError();
  alGenBuffers(static_cast<ALsizei>(kStreamBuffers), stream.buffers.data());
  if (alGetError() != AL_NO_ERROR) return;
  Stream& playing = streams_.emplace(voice, std::move(stream)).first->second;
  // A sound that ends early leaves some buffers unqueued; they stay in the array and are deleted
  // with the rest by EndStream.
  for (const unsigned buffer : playing.buffers)
    if (!Queue(playing, source, buffer)) break;
  // The queue plays through once; the loop is in the decoding.
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSourcef(source, AL_GAIN, gain);
  alSourcePlay(source);
}

// False can also mean that a last, shorter piece was queued just now: `ended` is set by a read
// that falls short, and what it did give is still played. If the sound ends exactly with a full
// buffer, the next call reads 0 frames and queues nothing.
bool OpenAlDevice::Queue(Stream& stream, unsigned source, unsigned buffer) {
  if (stream.ended) return false;
  const VorbisStream& decoder = *stream.decoder;
  // At 44100 Hz and 0.5 seconds this is 22050 frames, or 44100 samples in stereo. At least one
  // frame is asked for, however short the setting.
  const int frames = std::max(
      1, static_cast<int>(std::lround(decoder.sampleRate() * settings_.streamBufferSeconds)));
  // Shared by all streams; its content matters only until alBufferData has copied it.
  scratch_.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(decoder.channels()));
  const int got = stream.decoder->Read(scratch_.data(), frames, stream.loop);
  if (got < frames) stream.ended = true;
  if (got <= 0) return false;
  alBufferData(buffer, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               scratch_.data(),
               static_cast<ALsizei>(static_cast<std::size_t>(got) * decoder.channels() *
                                    sizeof(std::int16_t)),
               decoder.sampleRate());
  ALuint id = buffer;
  alSourceQueueBuffers(source, 1, &id);
  // Remembered because the last buffer may hold fewer frames; Update needs the true number when
  // the buffer comes back.
  stream.queuedFrames[buffer] = got;
  return !stream.ended;
}

// Does nothing for a voice without a stream. The buffers must come off the source before they can
// be deleted, and they are deleted before the entry is erased, because the entry holds only their
// ids. Erasing it also closes the decoder's file.
void OpenAlDevice::EndStream(Voice voice) {
  const auto it = streams_.find(voice);
  if (it == streams_.end()) return;
  if (const auto source = sources_.find(voice); source != sources_.end()) {
    alSourceStop(source->second);
    alSourcei(source->second, AL_BUFFER, 0);  // a stopped source lets go of its whole queue
  }
  alDeleteBuffers(static_cast<ALsizei>(kStreamBuffers), it->second.buffers.data());
  streams_.erase(it);
}

// Has to be called again before the queued sound runs out, two seconds by default, or the voice
// falls silent until the next call.
void OpenAlDevice::Update() {
  for (auto& [voice, stream] : streams_) {
    // Found for each stream: Start makes the source before the stream, and sources are not removed
    // while the device lives.
    const ALuint source = sources_.at(voice);
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      stream.playedFrames += stream.queuedFrames[buffer];
      stream.queuedFrames.erase(buffer);
      // The result is not needed: once the stream has ended nothing more is queued, and the source
      // plays out what it has left.
      Queue(stream, source, buffer);
    }
    // A source that played its whole queue before it was refilled has stopped: it goes on
    // with what is queued now. A paused one waits for its voice to resume.
    ALint state = 0, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
  }
}

// Grows a whole buffer at a time, when Update takes it back: three full buffers of 22050 frames
// give 66150, whatever part of the fourth has been heard. The count outlasts the end of the sound,
// until Stop or the next Start removes the entry.
std::int64_t OpenAlDevice::StreamedFrames(Voice voice) const {
  const auto it = streams_.find(voice);
  return it == streams_.end() ? 0 : it->second.playedFrames;
}

// A voice that has not yet had a source is passed over and the gain is not kept for later; Start
// brings its own.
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

// EndStream covers a streamed clip, the second stop a decoded one. The source stays with the voice
// for its next start.
void OpenAlDevice::Stop(Voice voice) {
  EndStream(voice);
  if (const auto it = sources_.find(voice); it != sources_.end()) alSourceStop(it->second);
}

// A paused voice counts as not playing.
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

// The device is set either way, so a caller can play through it without testing for null. A failed
// Open gives, for example, "No sound: no sound device could be opened; the game plays silently."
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
