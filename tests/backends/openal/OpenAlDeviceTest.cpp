#include "backends/openal/OpenAlDevice.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/openal/VorbisClip.h"
#include "backends/openal/VorbisStream.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"

namespace backends {
namespace {

// tone.ogg: a 440 Hz tone of 0.25 s, 2000 samples at 8 kHz, mono. phrase.ogg: 1 s, 8000
// samples at 8 kHz, stereo (440 Hz left, 660 Hz right), fading out at its end, so that a loop
// that skipped or repeated samples would not match.
std::filesystem::path Clips() {
  return std::filesystem::path(ESCAPE_TEST_FIXTURES) / "engine" / "audio";
}

std::string ClipBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A folder of damaged copies of the clips, removed with the fixture.
struct DamagedClips {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("escape-vorbis-" + std::to_string(::getpid()));
  DamagedClips() {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "text.ogg") << "not a clip at all";
    std::ofstream(folder / "empty.ogg");
    const std::string tone = ClipBytes(Clips() / "tone.ogg");
    std::ofstream(folder / "cut.ogg", std::ios::binary) << tone.substr(0, tone.size() / 3);
    // The phrase cut after its headers, in its sound, and garbled in its sound.
    const std::string phrase = ClipBytes(Clips() / "phrase.ogg");
    std::ofstream(folder / "phrase_cut.ogg", std::ios::binary)
        << phrase.substr(0, phrase.size() * 3 / 4);
    std::string garbled = phrase;
    for (std::size_t i = garbled.size() / 2; i < garbled.size() / 2 + 200; ++i) garbled[i] ^= 0x5a;
    std::ofstream(folder / "phrase_garbled.ogg", std::ios::binary) << garbled;
  }
  ~DamagedClips() { std::filesystem::remove_all(folder); }
};

TEST(VorbisClip, DecodesAGeneratedClipAndRefusesDamagedOnes) {
  std::string error;
  const auto clip = DecodeVorbisFile(Clips() / "tone.ogg", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->sampleRate, 8000);
  EXPECT_EQ(clip->frames(), 2000);
  // The tone is there: loud in the middle, not a file of silence.
  const auto peak = std::max_element(clip->samples.begin(), clip->samples.end());
  EXPECT_GT(*peak, 8000);

  const DamagedClips damaged;
  for (const char* name :
       {"text.ogg", "cut.ogg", "empty.ogg", "absent.ogg", "phrase_cut.ogg", "phrase_garbled.ogg"}) {
    error.clear();
    EXPECT_FALSE(DecodeVorbisFile(damaged.folder / name, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

// Read in pieces of any size, a looping stream gives the clip decoded whole, again and again,
// with no sample lost or doubled where it starts over; one that does not loop stops at its end.
TEST(VorbisStream, ReadsInPiecesAndLoopsWithoutAGap) {
  std::string error;
  const auto whole = DecodeVorbisFile(Clips() / "phrase.ogg", error);
  ASSERT_TRUE(whole) << error;
  ASSERT_EQ(whole->channels, 2);
  ASSERT_EQ(whole->frames(), 8000);
  for (const int piece : {1, 333, 4000, 8000, 9001}) {
    auto stream = VorbisStream::Open(Clips() / "phrase.ogg", error);
    ASSERT_TRUE(stream) << error;
    EXPECT_EQ(stream->frames(), 8000);
    std::vector<std::int16_t> heard;
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(piece) * 2);
    while (heard.size() < 3 * whole->samples.size() + 246) {
      ASSERT_EQ(stream->Read(buffer.data(), piece, true), piece) << piece;
      heard.insert(heard.end(), buffer.begin(), buffer.end());
    }
    for (std::size_t i = 0; i < heard.size(); ++i)
      ASSERT_EQ(heard[i], whole->samples[i % whole->samples.size()])
          << "piece " << piece << " at " << i;

    ASSERT_TRUE(stream->Rewind());
    std::int64_t once = 0;
    for (int got = 0; (got = stream->Read(buffer.data(), piece, false)) > 0;) once += got;
    EXPECT_EQ(once, 8000) << piece;
    EXPECT_EQ(stream->Read(buffer.data(), piece, false), 0) << piece;
  }
}

// Whether this machine has a sound device or not, the game's sound goes somewhere: to the device,
// playing, or to the silent recording device, with a notice. ctest also runs this case with the
// sound library's output driver chosen, once a device without output (so the device path runs
// everywhere) and once none at all, and says through ESCAPE_EXPECT_SOUND_DEVICE which to expect.
TEST(OpenAudioDevice, PlaysOnTheSoundDeviceOrFallsBackToSilenceSayingSo) {
  AudioOutput output = OpenAudioDevice();
  ASSERT_TRUE(output.device);
  if (const char* expected = std::getenv("ESCAPE_EXPECT_SOUND_DEVICE")) {
    EXPECT_EQ(output.audible, std::string(expected) == "1") << output.notice;
  }
  engine::Audio audio(*output.device, Clips());
  const auto voice = audio.CreateVoice();
  audio.Play(voice, {"tone", "Effect", 1.0f, true});
  EXPECT_TRUE(audio.IsPlaying(voice));
  EXPECT_FALSE(audio.Heard().front().missing);
  if (output.audible) {
    auto* device = dynamic_cast<OpenAlDevice*>(output.device.get());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(output.notice.empty());
    EXPECT_TRUE(device->SourcePlaying(voice));
    EXPECT_FLOAT_EQ(device->SourceGain(voice), 1.0f);
    audio.SetLevel("EffectVolume", -20.0f);
    EXPECT_NEAR(device->SourceGain(voice), 0.1f, 1e-6f);
    audio.SetLevel("masterVol", -80.0f);  // muted: silent, still playing
    EXPECT_EQ(device->SourceGain(voice), 0.0f);
    EXPECT_TRUE(device->SourcePlaying(voice));
    audio.ClearLevel("masterVol");
    EXPECT_NEAR(device->SourceGain(voice), 0.1f, 1e-6f);
    audio.Pause(voice);
    EXPECT_FALSE(device->SourcePlaying(voice));
    audio.Resume(voice);
    EXPECT_TRUE(device->SourcePlaying(voice));
    audio.Stop(voice);
    EXPECT_FALSE(device->SourcePlaying(voice));
  } else {
    auto* device = dynamic_cast<engine::RecordingAudioDevice*>(output.device.get());
    ASSERT_NE(device, nullptr);
    EXPECT_NE(output.notice.find("plays silently"), std::string::npos) << output.notice;
    EXPECT_EQ(device->voices().at(voice).clip, "tone");
  }
}

// The long clip streams on the device: it keeps playing while refilled, loops past its end,
// plays a one-shot exactly once, and starts again after running dry. Played in real time on a
// device without output (ctest's openal.device), and skipped where none opens.
TEST(OpenAlDevice, StreamsALongClipThroughSmallBuffers) {
  std::string error;
  OpenAlDevice::Settings settings;
  settings.streamFromBytes = 16 * 1024;  // the phrase's 32 KB stream, the tone's 4 KB do not
  settings.streamBufferSeconds = 0.05;
  auto device = OpenAlDevice::Open(error, settings);
  if (!device) GTEST_SKIP() << error;
  ASSERT_EQ(device->LoadClip("phrase", Clips() / "phrase.ogg", error), 1.0) << error;
  ASSERT_TRUE(device->LoadClip("tone", Clips() / "tone.ogg", error)) << error;
  EXPECT_TRUE(device->Streams("phrase"));
  EXPECT_FALSE(device->Streams("tone"));

  // Plays for the time, or until voice 2 has ended, updating every 5 ms or not at all.
  const auto play = [&](double seconds, bool update, bool untilVoice2Ends = false) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (update) device->Update();
      if (untilVoice2Ends && !device->SourcePlaying(2)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  device->Start(1, "phrase", true, 1.0f);
  // Four buffers of 0.05 s: left alone for 0.4 s, the queue runs dry and the source stops; the
  // next update refills it and plays on.
  play(0.4, false);
  EXPECT_FALSE(device->SourcePlaying(1));
  device->Update();
  EXPECT_TRUE(device->SourcePlaying(1));
  device->Start(2, "phrase", false, 1.0f);
  play(10.0, true, true);  // a second, or more on a machine so busy that the queue ran dry
  EXPECT_TRUE(device->SourcePlaying(1));
  EXPECT_GT(device->StreamedFrames(1), 8000);  // past the end: looped
  EXPECT_FALSE(device->SourcePlaying(2));
  EXPECT_EQ(device->StreamedFrames(2), 8000);  // all of it, once

  device->Start(1, "tone", false, 1.0f);  // a decoded clip on a streaming voice ends its stream
  device->Stop(2);
  EXPECT_EQ(device->StreamingVoices(), 0u);
  EXPECT_TRUE(device->SourcePlaying(1));
}

// A long clip that is damaged plays as silence, said once however often it is played.
TEST(OpenAlDevice, ADamagedLongClipIsSilenceLoggedOnce) {
  std::string error;
  OpenAlDevice::Settings settings;
  settings.streamFromBytes = 0;
  auto device = OpenAlDevice::Open(error, settings);
  if (!device) GTEST_SKIP() << error;
  const DamagedClips damaged;
  engine::Log log;
  std::vector<std::string> lines;
  log.SetSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  engine::Audio audio(*device, damaged.folder);
  audio.SetLog(&log);
  const auto voice = audio.CreateVoice();
  for (const char* clip : {"phrase_cut", "phrase_garbled", "phrase_cut"}) {
    audio.Play(voice, {clip, "BGM", 1.0f, true});
    audio.Advance(1.0 / 60.0);
    ASSERT_FALSE(audio.Heard().empty());
    EXPECT_TRUE(audio.Heard().front().missing) << clip;
    EXPECT_FALSE(device->SourcePlaying(voice)) << clip;
  }
  EXPECT_EQ(device->StreamingVoices(), 0u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("phrase_cut"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("phrase_garbled"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace backends
