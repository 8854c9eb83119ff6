/*
 * Drives the game's sound through the same tagged messages the game uses and checks what the
 * engine would let the player hear. Messages go to the mixer controller or the game controller,
 * and the results are read back as group levels in decibels and as the voices now playing, with
 * clip, position and loudness. A voice's loudness adds the master level to that of its group,
 * which is why the mute and launch tests look at both. Before each fixture test the game is taken
 * to the title, and a relaunch has to be followed by the same step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "game/audio/AudioMixerController.h"
#include "game/core/ApplicationController.h"
#include "tests/game/flow/GameDriver.h"

namespace game {
namespace {

// The fixture's mixer authors the master at -6 dB; the music and effect groups at 0 dB.
constexpr float kAuthoredMaster = -6.0f;
const std::string kRoom = "Room/RoomController";

class AudioController : public ::testing::Test {
 protected:
  // The game runs on a content folder of its own, which fixes the clips and the authored levels
  // the tests count on.
  AudioController() : game(test::DriverOptions{.content = ESCAPE_TEST_FIXTURES "/game/audio"}) {}
  void SetUp() override { game.ToTitle(); }

  engine::Audio& Audio() { return game.world().audio(); }
  // A parameter the mixer does not know reads as NaN, which equals nothing, so a misspelt name
  // fails its check instead of passing by chance.
  float Level(const char* parameter) { return Audio().Level(parameter).value_or(NAN); }
  void Mixer(const char* message, const engine::Arg& arg = {}) {
    game.SendToTag("AudioMixerController", message, arg);
  }
  // The voices that play the clip now, paused ones too.
  std::vector<engine::HeardVoice> Playing(const std::string& clip) {
    // The voices are handed out as copies: a position read from one stays as it was while the game
    // runs on.
    std::vector<engine::HeardVoice> found;
    for (const auto& v : Audio().Heard())
      if (v.settings.clip == clip) found.push_back(v);
    return found;
  }
  // The alarm belongs to the Effect group but has a voice of its own, so it is left out here. Of
  // the other effects at most one may play at a time, and a second one fails the test. The result
  // is empty when none plays.
  std::optional<engine::HeardVoice> Effect() {
    std::optional<engine::HeardVoice> effect;
    for (const auto& v : Audio().Heard()) {
      if (v.settings.group != "Effect" || v.settings.clip == "se_alarm") continue;
      EXPECT_FALSE(effect) << "a second effect voice plays " << v.settings.clip;
      effect = v;
    }
    return effect;
  }

  test::GameDriver game;
};

TEST(VolumeToDecibels, IsLinearInDecibelsFromSilenceToFullAndHeldToItsEnds) {
  struct Case {
    float volume, decibels;
  };
  for (const Case c :
       {Case{1.0f, 0.0f}, Case{0.5f, -40.0f}, Case{0.0f, -80.0f}, Case{0.25f, -60.0f},
        Case{0.9f, -8.0f}, Case{-0.5f, -80.0f}, Case{1.5f, 0.0f}}) {
    EXPECT_FLOAT_EQ(VolumeToDecibels(c.volume), c.decibels) << "volume " << c.volume;
  }
  // EXPECT_FLOAT_EQ takes -0 and 0 as equal, so the sign needs a check of its own.
  EXPECT_FALSE(std::signbit(VolumeToDecibels(1.0f))) << "full volume reads 0 dB, not -0 dB";
}

TEST_F(AudioController, EveryEffectMessagePlaysItsClipOnTheOneEffectPlayer) {
  struct Case {
    const char* message;
    const char* clip;
  };
  const Case cases[] = {
      {"PlayTapSound", "se_tap"},
      {"PlaySystemButtonTapSound", "fx_TapSystemButtonSound"},
      {"PlayGetItemSound", "fx_GetItemSound"},
      {"PlayButtonTapSound", "fx_ButtonTapSound"},
      {"PlayUnlockKeySound", "fx_UnlockKeySound"},
      {"PlayLockKeySound", "se_lock_key"},
      {"PlayBookTurnPageSound", "fx_BookTurnPageSound"},
      {"PlayOpenMemoSound", "fx_OpenMemoSound"},
      {"PlayOpenShikakeSound", "fx_OpenShikakeSound"},
      {"PlayOpenDoorSound", "fx_OpenDoorSound"},
      {"PlayOpenHikidashiSound", "fx_OpenHikidashiSound"},
      {"PlayOpenHirakidoSound", "fx_OpenHirakidoSound"},
      {"PlayOpenBoxSound", "fx_OpenBoxSound"},
      {"PlayOpenShojiSound", "fx_OpenShojiSound"},
      {"PlaySetPartsSound", "fx_SetPartsSound"},
      {"PlaySetItemSound", "fx_SetItemSound"},
      {"PlayOpenHatchSound", "fx_OpenHatchSound"},
      {"PlayHashigoSound", "fx_HashigoSound"},
      {"PlayBurnMemoSound", "fx_BurnMemoSound"},
      {"PlayPickelSound", "fx_PickelSound"},
      {"PlayLampDialSound", "fx_LampDialSound"},
      {"PlayBoltSound", "fx_BoltSound"},
      {"PlayTorokkoSharinSound", "fx_TorokkoSharinSound"},
      {"PlayOpenKinkoSound", "fx_OpenKinkoSound"},
      {"PlayOpenLockerSound", "fx_OpenLockerSound"},
      {"PlayOpenHondanaSlideSound", "fx_OpenHondanaSlideSound"},
      {"PlayShovelSound", "fx_ShovelSound"},
      {"PlayOpenDoorShikakeSound", "fx_OpenDoorShikakeSound"},
      {"PlaySetJewelLeafSound", "fx_SetJewelLeafSound"},
      {"PlayOriruHashigoSound", "fx_OriruHashigoSound"},
      {"PlayTurnPendantSound", "fx_TurnPendantSound"},
      {"PlayTorokkoSound", "fx_TorokkoSound"},
      {"PlayMekuruCurpetSound", "fx_MekuruCurpetSound"},
      {"PlayOpenAtacheCaseSound", "fx_OpenAtacheCaseSound"},
      {"PlayKanetsuKosekiSound", "fx_KanetsuKosekiSound"},
      {"PlayKakoKosekiSound", "fx_KakoKosekiSound"},
  };
  for (const Case& c : cases) {
    // Nothing stops the previous effect between rows, so each row also shows that the new clip
    // takes its place: Effect() fails when it sees two.
    Mixer(c.message);
    const auto effect = Effect();
    ASSERT_TRUE(effect) << c.message << " played nothing";
    EXPECT_EQ(effect->settings.clip, c.clip) << c.message;
    EXPECT_FALSE(effect->settings.loop) << c.message;
    // No frame has run since the message, so the position must be exactly 0.
    EXPECT_DOUBLE_EQ(effect->position, 0.0) << c.message << " starts its clip from the start";
    // Moves the clip off its start, so a position wrongly carried over to the next row would show.
    game.Frames(1);
  }
}

TEST_F(AudioController, ANewEffectCutsOffTheOneBeforeAndAnUnknownNameChangesNothing) {
  Mixer("PlayTapSound");
  // Without these frames the clip would still stand at 0, and a restart would look the same as no
  // restart.
  game.Frames(3);
  Mixer("PlayTapSound");
  ASSERT_TRUE(Effect());
  EXPECT_DOUBLE_EQ(Effect()->position, 0.0) << "the same effect again restarts";

  Mixer("PlayLockKeySound");
  EXPECT_EQ(Effect()->settings.clip, "se_lock_key");
  EXPECT_TRUE(Playing("se_tap").empty());

  // Brings the position above 0, so the check after the unknown message can tell an untouched clip
  // from a restarted one.
  game.Frames(2);
  Mixer("PlayNoSuchSound");
  ASSERT_TRUE(Effect());
  EXPECT_EQ(Effect()->settings.clip, "se_lock_key");
  EXPECT_GT(Effect()->position, 0.0);

  // The switch sound has no clip here: it silences the effect before it and plays nothing.
  Mixer("PlaySwitchSound");
  EXPECT_FALSE(Effect());
}

TEST_F(AudioController, VolumesSetTheirGroupsByTheMappingFromEitherMessage) {
  struct Case {
    const char* message;
    const char* parameter;
  };
  for (const Case c :
       {Case{"SetMusicVolume", "MusicVolume"}, Case{"SetMusicVolumeValue", "MusicVolume"},
        Case{"SetEffectVolume", "EffectVolume"}, Case{"SetEffectVolumeValue", "EffectVolume"}}) {
    // The group this message must leave alone.
    const char* other = std::string(c.parameter) == "MusicVolume" ? "EffectVolume" : "MusicVolume";
    Mixer(c.message, 0.5f);
    EXPECT_FLOAT_EQ(Level(c.parameter), -40.0f) << c.message;
    Mixer(c.message, 0.0f);
    EXPECT_FLOAT_EQ(Level(c.parameter), -80.0f) << c.message;
    Mixer(c.message, 1);  // an integer volume is a volume too
    EXPECT_FLOAT_EQ(Level(c.parameter), 0.0f) << c.message;
    // Sent right after full volume, so the level to keep is 0 dB and cannot be mistaken for the
    // -80 dB of silence.
    Mixer(c.message, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Level(c.parameter), 0.0f) << c.message << ": no number leaves the level";
    // Holds from row to row because each row leaves its own group at full volume, the 0 dB it was
    // authored with.
    EXPECT_FLOAT_EQ(Level(other), 0.0f) << c.message << " touched " << other;
    EXPECT_FLOAT_EQ(Level("masterVol"), kAuthoredMaster) << c.message;
  }
}

TEST_F(AudioController, MuteSilencesTheMasterOnlyAndUnmuteRestoresTheAuthoredLevel) {
  Mixer("SetMusicVolume", 0.75f);
  Mixer("SetEffectVolume", 0.5f);
  // Music and an effect are started before the mute, so it has to silence voices that are already
  // playing.
  game.SendToTag("GameController", "PlayMusic");
  Mixer("PlayTapSound");

  Mixer("MuteSoundVolume");
  EXPECT_FLOAT_EQ(Level("masterVol"), -80.0f);
  // 80 x 0.75 - 80 = -20: the group keeps the level it was given while the master alone drops.
  EXPECT_FLOAT_EQ(Level("MusicVolume"), -20.0f);
  EXPECT_FLOAT_EQ(Level("EffectVolume"), -40.0f);
  // Master and group would add up to -80 - 20 = -100 dB; the check asks only for -80 dB or less.
  EXPECT_LE(Playing("bgm_short").at(0).decibels, -80.0f) << "the music is silent while muted";
  EXPECT_LE(Effect()->decibels, -80.0f);

  // Changed while muted: kept, and heard once unmuted.
  Mixer("SetMusicVolume", 0.5f);
  // Muting while already muted: were the current master level remembered each time, the -80 dB of
  // the first mute would be what unmuting brings back.
  Mixer("MuteSoundVolume");
  EXPECT_FLOAT_EQ(Level("MusicVolume"), -40.0f);
  Mixer("UnmuteSoundVolume");
  EXPECT_FLOAT_EQ(Level("masterVol"), kAuthoredMaster);
  EXPECT_FLOAT_EQ(Level("MusicVolume"), -40.0f);
  EXPECT_FLOAT_EQ(Level("EffectVolume"), -40.0f);
  // The music volume set during the mute counts now: -6 - 40 = -46 dB.
  EXPECT_FLOAT_EQ(Playing("bgm_short").at(0).decibels, kAuthoredMaster - 40.0f);
  EXPECT_FLOAT_EQ(Effect()->decibels, kAuthoredMaster - 40.0f);

  Mixer("UnmuteSoundVolume");
  EXPECT_FLOAT_EQ(Level("masterVol"), kAuthoredMaster) << "unmuting twice changes nothing";
}

TEST_F(AudioController, ALaunchSetsTheMixerFromTheStoredSettingsMutedOrNot) {
  struct Case {
    int soundOn;
    float music, effect;
    float master;
  };
  // One row launches muted with both groups partly turned down, the other unmuted with the music
  // silent and the effects full, so each setting is seen with two values.
  for (const Case c : {Case{0, 0.5f, 0.25f, -80.0f}, Case{1, 0.0f, 1.0f, kAuthoredMaster}}) {
    game.store().SetInt("SoundOn", c.soundOn);
    game.store().SetFloat("MusicVolume", c.music);
    game.store().SetFloat("EffectVolume", c.effect);
    // The stored values take effect at launch, so they are written before this call.
    game.Relaunch();
    game.ToTitle();
    EXPECT_FLOAT_EQ(Level("masterVol"), c.master) << "sound on " << c.soundOn;
    EXPECT_FLOAT_EQ(Level("MusicVolume"), VolumeToDecibels(c.music)) << "sound on " << c.soundOn;
    EXPECT_FLOAT_EQ(Level("EffectVolume"), VolumeToDecibels(c.effect)) << "sound on " << c.soundOn;
  }
  // Launched muted: the stored volumes were set all the same and are what unmuting brings.
  game.store().SetInt("SoundOn", 0);
  // Only SoundOn was changed, so the volumes are still those of the second row: music 0, effects
  // 1.
  game.Relaunch();
  game.ToTitle();
  game.SendToTag("GameController", "PlayMusic");
  Mixer("UnmuteSoundVolume");
  EXPECT_LE(Playing("bgm_short").at(0).decibels, -80.0f) << "a music volume of 0 is silence";
  Mixer("PlayTapSound");
  // An effect volume of 1 adds 0 dB, so the effect is heard at the master's -6 dB.
  EXPECT_FLOAT_EQ(Effect()->decibels, kAuthoredMaster);
}

TEST_F(AudioController, TheMusicLoopsKeepsItsPlaceWhenAskedAgainAndRestartsAfterAStop) {
  // An unknown clip would read as length 0 and be stopped by the ASSERT; otherwise the wait of 2.5
  // lengths below would be no wait at all.
  const double length = Audio().ClipLength("bgm_short").value_or(0.0);
  ASSERT_GT(length, 0.0);
  game.SendToTag("GameController", "PlayMusic");
  auto music = Playing("bgm_short");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(music[0].settings.loop);
  EXPECT_EQ(music[0].settings.group, "Music");

  // Two and a half rounds end about half-way through the clip, far from 0, so a restart could not
  // go unnoticed.
  game.Advance(static_cast<float>(length * 2.5));
  music = Playing("bgm_short");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(Audio().IsClipPlaying("bgm_short")) << "past its end the music goes round";
  const double position = music[0].position;
  // The position counts within the current round and not from the first start.
  EXPECT_LT(position, length);

  game.SendToTag("GameController", "PlayMusic");
  // No frame runs between the two readings, so music that was left alone is at exactly the same
  // place.
  EXPECT_DOUBLE_EQ(Playing("bgm_short").at(0).position, position) << "not restarted";

  game.SendToTag("GameController", "StopMusic");
  EXPECT_FALSE(Audio().IsClipPlaying("bgm_short"));
  game.SendToTag("GameController", "PlayMusic");
  EXPECT_DOUBLE_EQ(Playing("bgm_short").at(0).position, 0.0);
}

TEST_F(AudioController, TheAlarmLoopsWhilePlayMusicFindsTheDiamondGoneAndLightsTheRoom) {
  // Saved first, because it is PlayMusic that looks at the event and starts the alarm.
  ApplicationController::Find(game.world())->SaveEventInfoProc(27);
  // Drops whatever saving the event sent, so the StartKinkoAlert counted below comes from
  // PlayMusic.
  game.ClearMessages();
  game.SendToTag("GameController", "PlayMusic");
  ASSERT_EQ(Playing("se_alarm").size(), 1u);
  EXPECT_EQ(Playing("se_alarm")[0].settings.group, "Effect");
  EXPECT_EQ(game.CountReaching(kRoom, "StartKinkoAlert"), 1);

  game.Advance(30.0f);
  EXPECT_TRUE(Audio().IsClipPlaying("se_alarm"));
  // Effects cut each other off, but the alarm does not play on their one player and has to survive
  // a tap sound.
  Mixer("PlayTapSound");
  EXPECT_TRUE(Audio().IsClipPlaying("se_alarm")) << "an effect does not cut off the alarm";

  // There is no message for the alarm alone: stopping the music ends both its sound and the alert
  // in the room.
  game.SendToTag("GameController", "StopMusic");
  EXPECT_FALSE(Audio().IsClipPlaying("se_alarm"));
  EXPECT_EQ(game.CountReaching(kRoom, "StopKinkoAlert"), 1);
}

}  // namespace
}  // namespace game
