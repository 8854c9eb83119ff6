/*
 * Fills a GameState or an Audio with chosen values, writes a report of it into a string and
 * compares the complete text. Because everything is compared, a changed order of lines or an added
 * field fails as well. Values a test leaves alone appear with their starting contents, so those
 * are checked too.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "apps/headless/Reports.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "game/core/GameState.h"

namespace headless {
namespace {

std::string Report(const game::GameState& state, RecordReport report) {
  std::ostringstream out;
  WriteReport(state, report, out);
  return out.str();
}

// The names and formats are what walkthroughs expect and bug reports quote: written out here, so
// that renaming a field of the record or changing how a value is shown fails.
TEST(Reports, AudioShowsTheMixerThenEveryVoiceAtItsLevel) {
  engine::RecordingAudioDevice device;
  engine::Audio audio(device, std::string(ESCAPE_TEST_FIXTURES) + "/engine/audio");  // tone.ogg
  audio.SetLevel("MusicVolume", -40.0f);
  // The report numbers voices from 1 in the order they are created here.
  const auto music = audio.CreateVoice();
  const auto tap = audio.CreateVoice();
  const auto lost = audio.CreateVoice();
  audio.Play(music, {"tone", "Music", 1.0f, true});
  // No group is named, so the voice is listed under Master. Half volume is 20 * log10(0.5), about
  // -6.0206 dB, and Master adds 0 dB.
  audio.Play(tap, {"tone", "", 0.5f, false});
  // There is no clip called gone, yet the voice stays in the report: marked missing, at -80 dB,
  // with its time still at 0.00 s.
  audio.Play(lost, {"gone", "Effect", 1.0f, false});
  audio.Advance(0.2);
  // The pause follows the advance, so this voice has also reached 0.20 s.
  audio.Pause(tap);
  std::ostringstream out;
  WriteAudio(audio, out);
  EXPECT_EQ(out.str(),
            "audio recording, no sound output\n"
            "group Master masterVol 0 dB\n"
            "group Music MusicVolume -40 dB set\n"
            "group Effect EffectVolume 0 dB\n"
            "voice 1 tone Music loop at 0.20 s: -40 dB\n"
            "voice 2 tone Master once at 0.20 s: -6.0206 dB paused\n"
            "voice 3 gone Effect once at 0.00 s: -80 dB missing\n");
}

TEST(Reports, RecordShowsEverySingleValueAndTheDialAnswer) {
  game::GameState state;
  state.versionNo = 3;
  state.noAds = true;
  state.soundOn = 0;
  // 0.3 has no exact float form. The report writes nine significant digits, enough to tell any two
  // floats apart, hence 0.300000012.
  state.musicVolume = 0.3f;
  state.language = 2;
  state.saveGameOn = 1;
  state.onAspect919 = true;
  state.hintNo = 7;
  state.nowScreenNo = 104;
  state.beforeScreenNo = 100;
  state.moveScreenButton = 2;
  state.m_OnDispButtonArea = true;
  // The six values are single digits and are written without spaces, as 312213.
  state.shikakeNekoDial = {3, 1, 2, 2, 1, 3};
  state.eventInfo[0] = true;  // a table: not a single value

  EXPECT_EQ(Report(state, RecordReport::Record),
            "versionNo 3\n"
            "buildNo 0\n"
            "noAds 1\n"
            "soundOn 0\n"
            "musicVolume 0.300000012\n"
            "effectVolume 1\n"
            "language 2\n"
            "saveGameOn 1\n"
            "onNewGame 0\n"
            "onAspect34 0\n"
            "onAspect919 1\n"
            "onAspect12 0\n"
            "onMoveLock 0\n"
            "hintNo 7\n"
            "nowScreenNo 104\n"
            "beforeScreenNo 100\n"
            "moveScreenButton 2\n"
            "onDebugMode 0\n"
            "developerHintNo -1\n"
            "m_OnDispButtonArea 1\n"
            "shikakeNekoDial 312213\n");
}

TEST(Reports, GimmicksShowEveryUnitsPositionsAsNumbers) {
  game::GameState state;
  // Two arrays are changed, and the other lines show what a new state holds. That is not zero
  // throughout: shikakeZukei4Pass starts as 4 4 3 3, and the shikakeNarabikae arrays start as
  // shuffled orders.
  state.shikakeDial3Pass = {1, 0, 9};
  // A value of two digits shows why these arrays are written with spaces: run together, 0 and 12
  // could not be told from 0, 1 and 2.
  state.shikakeIroAwase6Pass[5] = 12;

  EXPECT_EQ(Report(state, RecordReport::Gimmicks),
            "shikakeDial3Pass 1 0 9\n"
            "shikakeDial4Pass 0 0 0 0\n"
            "shikakeDial5Pass 0 0 0 0 0\n"
            "shikakeDial6Pass 0 0 0 0 0 0\n"
            "shikakeSuji3Pass 0 0 0\n"
            "shikakeSuji4Pass 0 0 0 0\n"
            "shikakeSuji5Pass 0 0 0 0 0\n"
            "shikakeSuji6Pass 0 0 0 0 0 0\n"
            "shikakeMoji4Pass 0 0 0 0\n"
            "shikakeMoji5Pass 0 0 0 0 0\n"
            "shikakeRomanSuji4Pass 0 0 0 0\n"
            "shikakeZukei3Pass 0 0 0\n"
            "shikakeZukei4Pass 4 4 3 3\n"
            "shikakeZukei5Pass 0 0 0 0 0\n"
            "shikakeZukei2x2Pass 0 0 0 0\n"
            "shikakeZukei2x2SujiPass 0 0 0 0\n"
            "shikakeZukeiKaiten4Pass 0 0 0 0\n"
            "shikakeNarabikae4Pass 1 3 0 2\n"
            "shikakeNarabikae5Pass 4 2 0 1 3\n"
            "shikakeToggle5Pass 0 0 0 0 0\n"
            "shikakeTokei2Pass 0 0\n"
            "shikakeSwitch5Pass 0 0 0 0 0\n"
            "shikakeSwitch6Pass 0 0 0 0 0 0\n"
            "shikakeTakasa4Pass 0 0 0 0\n"
            "shikakeTakasa5Pass 0 0 0 0 0\n"
            "shikakeSoroban5x3Pass 0 0 0\n"
            "shikakePicturePuzzle3x4Pass 7 5 9 11 2 8 1 0 3 10 4\n"
            "shikakeIroAwase3Pass 0 0 0\n"
            "shikakeIroAwase6Pass 0 0 0 0 0 12\n");
}

}  // namespace
}  // namespace headless
