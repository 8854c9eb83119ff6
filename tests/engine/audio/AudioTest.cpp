/*
 * Tests sound from the clip file up to the component that plays it. The Ogg reader and the mixer
 * are checked alone, with good and malformed input. The Audio tests then play voices against a
 * recording device, moving time by hand with Advance, and compare what the game is told
 * (IsPlaying, Heard) with what the device was told (its voices and calls). The two differ on
 * purpose when sound is suspended or a clip is missing. The last test puts an AudioSource in a
 * world, where showing, hiding and destroying its object decide whether it may sound.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/OggVorbisInfo.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "tests/engine/scene/SceneHarness.h"

namespace engine {
namespace {

// tone.ogg: 0.25 s (2000 samples at 8 kHz), mono.
std::filesystem::path Clips() {
  return std::filesystem::path(ESCAPE_TEST_FIXTURES) / "engine" / "audio";
}

constexpr double kFrame = 1.0 / 60.0;

// An Audio on a recording device, with logged text collected in problems whatever its level, so a
// test that expects no problems rules out any log line.
struct AudioFixture {
  AudioFixture() {
    log.SetSink([this](LogLevel, std::string_view text) { problems.emplace_back(text); });
    audio.SetLog(&log);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) audio.Advance(kFrame);
  }
  // at() throws for a voice the device does not hold, so a stopped voice fails the test instead of
  // passing as gain 0.
  float DeviceGain(AudioDevice::Voice voice) const { return device.voices().at(voice).gain; }

  // Declared before audio, whose constructor is given it: members are built in the order of their
  // declaration.
  RecordingAudioDevice device;
  Audio audio{device, Clips()};
  Log log;
  std::vector<std::string> problems;
};

TEST(OggVorbisInfo, ReadsTheLengthFromTheContainerAndRefusesWhatIsNoClip) {
  std::string error;
  const auto info = ReadOggVorbisInfo(Clips() / "tone.ogg", error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->sampleRate, 8000);
  EXPECT_EQ(info->frames, 2000);

  // The raw bytes let the test damage copies in memory and use the overload that reads from a
  // buffer.
  std::ifstream in(Clips() / "tone.ogg", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<unsigned char> notOgg(bytes);
  notOgg[0] = 'X';
  std::vector<unsigned char> noVorbis(bytes);
  // The page header takes 28 bytes with its single segment byte, then comes one packet type byte,
  // and 2 further on is the "r" of "vorbis". The page itself still starts like Ogg, so only the
  // codec check can refuse it.
  noVorbis[28 + 1 + 2] = 'X';  // inside "vorbis" of the first packet, after one segment byte
  // The clip's sound is one page; cut short, only the headers are left.
  const std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 10);
  for (const auto& [name, data] : std::vector<std::pair<std::string, std::vector<unsigned char>>>{
           {"empty", {}}, {"not ogg", notOgg}, {"no vorbis", noVorbis}, {"cut short", cut}}) {
    error.clear();
    EXPECT_FALSE(ReadOggVorbisInfo(data, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(AudioMixer, LevelsAddUpTheTreeAndClearingReturnsToTheAuthoredLevel) {
  std::string error;
  const auto authored = AudioMixer::FromData(
      Data::MakeTable({{"groups", Data::MakeList({
                                      Data::MakeTable({{"name", Data::String("Master")},
                                                       {"level", Data::Number(-6)},
                                                       {"parameter", Data::String("masterVol")}}),
                                      Data::MakeTable({{"name", Data::String("Music")},
                                                       {"parent", Data::String("Master")},
                                                       {"parameter", Data::String("MusicVolume")}}),
                                  })}}),
      error);
  ASSERT_TRUE(authored) << error;
  // A copy to change; the parsed layout stays as it was read.
  AudioMixer mixer = *authored;
  EXPECT_FLOAT_EQ(mixer.OutputDecibels("Music"), -6.0f);
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -40.0f));
  // Music has no level of its own in the layout and so adds 0 at first. Now its -40 is added to
  // the master's -6, which gives -46.
  EXPECT_FLOAT_EQ(mixer.OutputDecibels("Music"), -46.0f);
  EXPECT_FLOAT_EQ(mixer.OutputDecibels("NoSuchGroup"), -6.0f);  // the master

  // Mute: the master at the bottom silences every group below it, whatever their levels.
  EXPECT_TRUE(mixer.SetFloat("masterVol", -80.0f));
  // The sum would be -80 - 40 = -120, but the result stops at the silent floor.
  EXPECT_FLOAT_EQ(mixer.OutputDecibels("Music"), kSilentDecibels);
  EXPECT_TRUE(mixer.ClearFloat("masterVol"));
  // Back to the -6 of the layout, not to 0, and the music level set earlier is untouched.
  EXPECT_EQ(mixer.GetFloat("masterVol"), -6.0f);
  EXPECT_EQ(mixer.GetFloat("MusicVolume"), -40.0f);

  // Values outside the range are accepted and clamped to the nearest end, so SetFloat still
  // returns true. NaN has no nearest end and is refused, as is a parameter that the layout does
  // not name.
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -200.0f));
  EXPECT_EQ(mixer.GetFloat("MusicVolume"), kSilentDecibels);
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", 50.0f));
  EXPECT_EQ(mixer.GetFloat("MusicVolume"), kMaxDecibels);
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
  EXPECT_FALSE(mixer.SetFloat("EffectVolume", 0.0f));
  EXPECT_FALSE(mixer.GetFloat("EffectVolume"));
}

TEST(AudioMixer, RefusesAMalformedLayoutNamingTheFault) {
  const auto group = [](const char* name, const char* parent, const char* parameter) {
    Data::Table t{{"name", Data::String(name)}, {"parameter", Data::String(parameter)}};
    // An empty parent leaves the key out altogether, which is how a master is written.
    if (*parent) t.emplace_back("parent", Data::String(parent));
    return Data::MakeTable(std::move(t));
  };
  // Each case breaks one rule of the layout. As a parent has to be listed before its children, a
  // layout that passes cannot contain a cycle.
  const struct {
    const char* why;
    Data::List groups;
    const char* fault;
  } cases[] = {
      {"no groups", {}, "non-empty"},
      {"master with a parent", {group("Master", "Other", "m")}, "no parent"},
      {"parent after the child",
       {group("Master", "", "m"), group("Music", "Effect", "a"), group("Effect", "Master", "b")},
       "\"Effect\" is not a group listed before it"},
      {"a name twice", {group("Master", "", "m"), group("Master", "Master", "a")}, "twice"},
      {"a parameter twice", {group("Master", "", "m"), group("Music", "Master", "m")}, "twice"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(
        AudioMixer::FromData(Data::MakeTable({{"groups", Data::MakeList(c.groups)}}), error))
        << c.why;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.why << ": " << error;
  }
}

TEST(Audio, AOneShotEndsWithItsClipAndALoopPlaysOn) {
  AudioFixture f;
  const auto once = f.audio.CreateVoice();
  const auto loop = f.audio.CreateVoice();
  f.audio.Play(once, {"tone", "Effect", 1.0f, false});
  f.audio.Play(loop, {"tone", "Music", 1.0f, true});
  f.Run(14);  // 0.233 s of 0.25
  EXPECT_TRUE(f.audio.IsPlaying(once));
  f.Run(1);  // 0.25 s
  EXPECT_FALSE(f.audio.IsPlaying(once));
  EXPECT_FALSE(f.device.voices().contains(once));  // the device was told to stop it
  f.Run(60);
  EXPECT_TRUE(f.audio.IsPlaying(loop));
  // Only the loop is left in the list, since the one-shot has ended.
  ASSERT_EQ(f.audio.Heard().size(), 1u);
  EXPECT_LT(f.audio.Heard()[0].position, 0.25);  // the position wraps round the clip
  // Playing again restarts from the start; the clip was loaded only once.
  f.audio.Play(once, {"tone", "Effect", 1.0f, false});
  EXPECT_TRUE(f.audio.IsPlaying(once));
  // Three plays of "tone" on two voices, but a single load on the device.
  EXPECT_EQ(std::count(f.device.calls().begin(), f.device.calls().end(), "load tone"), 1);
  EXPECT_TRUE(f.problems.empty());
}

TEST(Audio, TheDeviceGainFollowsTheMixerAndThePlayersVolume) {
  AudioFixture f;
  const auto music = f.audio.CreateVoice();
  const auto effect = f.audio.CreateVoice();
  f.audio.Play(music, {"tone", "Music", 1.0f, true});
  f.audio.Play(effect, {"tone", "Effect", 0.5f, true});
  EXPECT_FLOAT_EQ(f.DeviceGain(music), 1.0f);
  EXPECT_FLOAT_EQ(f.DeviceGain(effect), 0.5f);

  f.audio.SetLevel("MusicVolume", -40.0f);
  // Decibels become a factor of 10^(dB/20): -40 gives 0.01, multiplied by the voice's volume of 1.
  EXPECT_NEAR(f.DeviceGain(music), 0.01f, 1e-6f);
  EXPECT_FLOAT_EQ(f.DeviceGain(effect), 0.5f);
  // Muted: silence on both; the music level is still there when the mute is lifted.
  f.audio.SetLevel("masterVol", -80.0f);
  EXPECT_EQ(f.DeviceGain(music), 0.0f);
  EXPECT_EQ(f.DeviceGain(effect), 0.0f);
  EXPECT_TRUE(f.audio.IsPlaying(music));     // muted is still playing
  f.audio.SetLevel("EffectVolume", -20.0f);  // changed while muted
  f.audio.ClearLevel("masterVol");
  EXPECT_NEAR(f.DeviceGain(music), 0.01f, 1e-6f);
  // The level set under the mute shows now: -20 dB is 0.1, times the volume of 0.5 makes 0.05.
  // Raising the volume to 1 below then gives 0.1.
  EXPECT_NEAR(f.DeviceGain(effect), 0.05f, 1e-6f);
  f.audio.SetVolume(effect, 1.0f);
  EXPECT_NEAR(f.DeviceGain(effect), 0.1f, 1e-6f);
  EXPECT_NEAR(f.audio.Heard()[1].decibels, -20.0f, 1e-4f);
}

TEST(Audio, PausedAndSuspendedVoicesHoldTheirPlace) {
  AudioFixture f;
  const auto voice = f.audio.CreateVoice();
  f.audio.Play(voice, {"tone", "", 1.0f, false});
  f.Run(6);
  f.audio.Pause(voice);
  // A paused voice counts as not playing, unlike a suspended one further down, though the device
  // holds both.
  EXPECT_FALSE(f.audio.IsPlaying(voice));
  EXPECT_TRUE(f.device.voices().at(voice).paused);
  f.Run(60);
  f.audio.Resume(voice);
  EXPECT_TRUE(f.audio.IsPlaying(voice));
  // 6 frames are 0.1 s; the 60 frames spent paused added nothing.
  EXPECT_NEAR(f.audio.Heard()[0].position, 0.1, 1e-9);

  // Suspended: the device holds the voice, the game still sees it playing, time stands still.
  f.audio.SetSuspended(true);
  EXPECT_TRUE(f.device.voices().at(voice).paused);
  EXPECT_TRUE(f.audio.IsPlaying(voice));
  f.Run(60);
  f.audio.SetSuspended(false);
  EXPECT_FALSE(f.device.voices().at(voice).paused);
  // 6 + 9 = 15 frames of 1/60 s make up the clip's 0.25 s, so neither the pause nor the suspension
  // used any of it.
  f.Run(9);  // 0.25 s in all
  EXPECT_FALSE(f.audio.IsPlaying(voice));
}

TEST(Audio, AClipThatCannotBeLoadedIsSilenceLoggedOnce) {
  AudioFixture f;
  const auto loop = f.audio.CreateVoice();
  const auto once = f.audio.CreateVoice();
  f.audio.Play(loop, {"missing", "Music", 1.0f, true});
  f.audio.Play(once, {"missing", "Effect", 1.0f, false});
  // The path leads back to the folder of the real tone clip, so it is the form of the name that is
  // refused, not a file that cannot be found.
  f.audio.Play(once, {"../audio/tone", "Effect", 1.0f, false});
  EXPECT_TRUE(f.audio.IsPlaying(loop));  // silence plays on, a loop or not, until stopped
  // Three plays but two messages: the second play of "missing" adds none.
  ASSERT_EQ(f.problems.size(), 2u);
  EXPECT_NE(f.problems[0].find("\"missing\""), std::string::npos) << f.problems[0];
  EXPECT_NE(f.problems[1].find("not a plain clip name"), std::string::npos) << f.problems[1];
  EXPECT_TRUE(f.device.voices().empty());  // nothing reached the device
  // Ten seconds. Without a clip there is no length to end on, so even the one-shot goes on until
  // Stop.
  f.Run(600);
  EXPECT_TRUE(f.audio.IsPlaying(once));
  EXPECT_TRUE(f.audio.Heard()[0].missing);
  f.audio.Stop(once);
  EXPECT_FALSE(f.audio.IsPlaying(once));
  f.audio.Stop(loop);
  EXPECT_FALSE(f.audio.IsPlaying(loop));
}

TEST(AudioSource, PlaysOnlyWhileShownAndFallsSilentWhenHiddenOrDestroyed) {
  scene_test::SceneHarness h;
  RecordingAudioDevice device;
  Audio audio(device, Clips());
  // A world of its own, because this one needs the Audio above among its services; the registry
  // and the content are borrowed from the harness.
  World world(World::Services{&h.registry, &h.content, nullptr, nullptr, {}, 1, &audio});
  const auto object = world.CreateObject("Speaker");
  // Inactive while the component is added, so that its fields are set before it wakes.
  object->SetActive(false);
  auto* source = world.AddComponent<AudioSource>(*object);
  source->m_Clip = "tone";
  source->m_Group = "Effect";
  source->m_Loop = true;
  object->SetActive(true);  // waking loads the clip, before anything plays it
  // The load is the only call so far: waking does not start the clip.
  EXPECT_EQ(device.calls(), std::vector<std::string>{"load tone"});
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(audio.IsClipPlaying("tone"));

  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // hidden: refused
  EXPECT_FALSE(audio.IsClipPlaying("tone"));

  object->SetActive(true);
  source->Play();
  ASSERT_EQ(audio.Heard().size(), 1u);
  EXPECT_EQ(audio.Heard()[0].settings.group, "Effect");
  world.Destroy(object.get());
  // No frame is run after Destroy, so the voice has to be released within that call and not at a
  // later update.
  EXPECT_TRUE(audio.Heard().empty());
  EXPECT_TRUE(device.voices().empty());
}

}  // namespace
}  // namespace engine
