// The layout and flag expectations, played on the real room.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/headless/HeadlessPlayer.h"

namespace {

// The result of one script: the exit code tells whether the line passed (0), failed (1) or was
// malformed (2), and err holds the reason.
struct Played {
  int code;
  std::string err;
};

Played Play(const std::string& screen, const std::string& script) {
  const std::string size = screen;
  const char* argv[] = {"escape-headless", "--screen", size.c_str(), "-"};
  std::istringstream in("wait 4.1\n" + script);
  std::ostringstream out, err;
  // The 4 is the number of entries in argv and has to change together with them.
  const int code = headless::RunHeadless(4, argv, in, out, err, ESCAPE_SLICE_CONTENT_DIR);
  return {code, err.str()};
}

TEST(LayoutExpect, PositionsSizesAndFlagsPassAndFailWithTheirReason) {
  struct Case {
    const char* screen;
    const char* line;
    int code;
    const char* why;  // part of the failure message
  };
  // The same object is asked for on several screens because the layout depends on their shape:
  // ItemBar stands at -428 on 1080x2340 but at -560 on 1080x1920, so one expectation passes on the
  // first and fails on the second. The third coordinate of a position may be left out.
  const std::vector<Case> cases = {
      {"1080x2340", "expect flag onAspect919 on", 0, ""},
      {"1080x2340", "expect flag onAspect12 on", 1, "onAspect12 is off"},
      {"1080x2340", "expect position UICanvas/Game/GameButtonGroup/ItemBar 0 -428", 0, ""},
      {"1080x2340", "expect position UICanvas/Game/GameButtonGroup/ItemBar 0 -428 0", 0, ""},
      {"1080x1920", "expect position UICanvas/Game/GameButtonGroup/ItemBar 0 -428", 1,
       "is at 0 -560, expected 0 -428"},
      {"1080x2340", "expect size UICanvas/TitleUI/Title/TitleLogo 600 600", 0, ""},
      {"1536x2048", "expect size UICanvas/TitleUI/Title/TitleLogo 600 600", 1,
       "is 520 520 in size"},
      {"1536x2048", "expect position UICanvas/Game/MenuButtonGroup/Menu/MenuButton -310 0", 0, ""},
      {"1536x2048", "expect size UICanvas/Nowhere 1 1", 1, "no object at UICanvas/Nowhere"},
  };
  for (const Case& c : cases) {
    const Played p = Play(c.screen, std::string(c.line) + "\n");
    EXPECT_EQ(p.code, c.code) << c.screen << ": " << c.line << "\n" << p.err;
    // Passing cases have an empty reason, which find meets at position 0, so they need no branch
    // of their own.
    EXPECT_NE(p.err.find(c.why), std::string::npos) << c.line << "\n" << p.err;
  }
}

TEST(LayoutExpect, RecordValuesCompareAsNumbersOrAsWritten) {
  struct Case {
    std::string line;
    int code;
    const char* why;
  };
  // Single values compare as numbers, so musicVolume 1.0 holds although the failing effectVolume
  // line shows that such a value is written as 1. A table compares as text: 4.0 4 3 3 does not
  // match 4 4 3 3.
  const std::vector<Case> cases = {
      {"expect record soundOn 1", 0, ""},
      {"expect record musicVolume 1.0", 0, ""},
      {"expect record effectVolume 0.5", 1, "effectVolume is 1, expected 0.5"},
      {"expect record nowScreenNo 0", 0, ""},
      {"expect record saveGameOn 1", 1, "saveGameOn is 0"},
      {"expect record shikakeNekoDial 1", 1, "shikakeNekoDial is "},
      {"expect record colour 1", 1, "the record has no field colour"},
      // Tables compare as written, the rest of the line; a flag table is one word.
      {"expect record shikakeZukei4Pass 4 4 3 3", 0, ""},
      {"expect record shikakeZukei4Pass 4 4 3", 1, "shikakeZukei4Pass is 4 4 3 3, expected 4 4 3"},
      {"expect record shikakeZukei4Pass 4.0 4 3 3", 1, "expected 4.0 4 3 3"},
      {"expect record answerInfo " + std::string(100, '0'), 0, ""},
      {"expect flag noAds off", 0, ""},
  };
  for (const Case& c : cases) {
    const Played p = Play("1080x1920", c.line + "\n");
    EXPECT_EQ(p.code, c.code) << c.line << "\n" << p.err;
    EXPECT_NE(p.err.find(c.why), std::string::npos) << c.line << "\n" << p.err;
  }
}

TEST(LayoutExpect, GimmickArraysAreReadByNameAndIndex) {
  struct Case {
    const char* line;
    int code;
    const char* why;
  };
  // The two numbers are the index, counted from 0, and the value expected there: index 4 of
  // shikakeNarabikae5Pass, which starts as 4 2 0 1 3, holds 3.
  const std::vector<Case> cases = {
      {"expect gimmick shikakeZukei4Pass 0 4", 0, ""},  // starting contents after start-up
      {"expect gimmick shikakeNarabikae5Pass 4 3", 0, ""},
      {"expect gimmick shikakeDial3Pass 2 1", 1, "shikakeDial3Pass[2] is 0, expected 1"},
  };
  for (const Case& c : cases) {
    const Played p = Play("1080x1920", std::string(c.line) + "\n");
    EXPECT_EQ(p.code, c.code) << c.line << "\n" << p.err;
    EXPECT_NE(p.err.find(c.why), std::string::npos) << c.line << "\n" << p.err;
  }
}

// A level can be asked for by the group's name, as with Music, or by its parameter, as with
// masterVol. The failure message names the group in either case.
TEST(LayoutExpect, AudioExpectationsPassAndFailWithTheirReason) {
  struct Case {
    const char* line;
    int code;
    const char* why;
  };
  // On the title: the music is stopped and every level is authored.
  const Case cases[] = {
      {"expect stopped bgm_shop", 0, ""},
      {"expect playing bgm_shop", 1, "the clip bgm_shop is not playing"},
      {"expect level Music 0", 0, ""},
      {"expect level EffectVolume 0", 0, ""},
      {"expect level masterVol -80", 1, "the group Master is at 0 dB, expected -80 dB"},
      {"expect level Voices 0", 1, "the mixer has no group or parameter Voices"},
  };
  for (const Case& c : cases) {
    const Played p = Play("1080x1920", std::string(c.line) + "\n");
    EXPECT_EQ(p.code, c.code) << c.line << "\n" << p.err;
    EXPECT_NE(p.err.find(c.why), std::string::npos) << c.line << "\n" << p.err;
  }
}

// These lines must be refused with code 2. Unknown flags and arrays belong here, and so does index
// 3 of the three-element shikakeDial3Pass, while an unknown record field, object or mixer group
// gives code 1 in the tests above.
TEST(LayoutExpect, MalformedLinesAreScriptErrors) {
  for (const char* line :
       {"expect position //Title 1", "expect size //Title 1 x", "expect flag onFire on",
        "expect flag onAspect34 maybe", "expect flag eventInfo on", "expect record soundOn",
        "print record now", "print gimmicks now", "expect gimmick shikakeDial3Pass 3 0",
        "expect gimmick shikakeDial7Pass 0 0", "expect gimmick shikakeDial3Pass 0",
        "expect rotation //Title 0 0", "expect rotation //Title 0 0 z", "print audio now",
        "expect playing", "expect stopped a b", "expect level Music", "expect level Music loud"}) {
    EXPECT_EQ(Play("1080x1920", std::string(line) + "\n").code, 2) << line;
  }
}

}  // namespace
