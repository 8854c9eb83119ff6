#include "backends/openal/OpenAlDevice.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "backends/openal/VorbisClip.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace backends {
namespace {

// tone.ogg: a 440 Hz tone of 0.25 s, 2000 samples at 8 kHz, mono.
std::filesystem::path Clips() {
  return std::filesystem::path(ESCAPE_TEST_FIXTURES) / "engine" / "audio";
}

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

  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("escape-vorbis-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  {
    std::ofstream(scratch / "text.ogg") << "not a clip at all";
    std::ifstream in(Clips() / "tone.ogg", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(scratch / "cut.ogg", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    std::ofstream(scratch / "empty.ogg");
  }
  for (const char* name : {"text.ogg", "cut.ogg", "empty.ogg", "absent.ogg"}) {
    error.clear();
    EXPECT_FALSE(DecodeVorbisFile(scratch / name, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  std::filesystem::remove_all(scratch);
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

}  // namespace
}  // namespace backends
