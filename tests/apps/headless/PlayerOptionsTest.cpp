/*
 * Feeds argument lists to ParsePlayerOptions and checks what comes back, without starting a
 * player. Parse builds argv and two string streams and returns the outcome with both texts. An
 * outcome that holds options means the player may start. One without them carries the exit code to
 * end with: 0 after the help text, 2 after a usage error. File names such as save.db are just
 * compared as paths.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/headless/PlayerOptions.h"

namespace headless {
namespace {

// This has to be an existing folder, because --content refuses one that does not exist. It serves
// both as the default and as the explicit argument.
const std::filesystem::path kContent = ESCAPE_TEST_FIXTURES "/headless/room";

struct Parsed {
  OptionsOutcome outcome;
  std::string out;
  std::string err;
};

Parsed Parse(std::vector<std::string> args) {
  // Inserted before the pointers are taken, since growing args afterwards could invalidate them.
  args.insert(args.begin(), "escape-headless");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out;
  std::ostringstream err;
  OptionsOutcome outcome =
      ParsePlayerOptions(static_cast<int>(argv.size()), argv.data(), kContent, out, err);
  return {std::move(outcome), out.str(), err.str()};
}

TEST(HeadlessScreenSize, AcceptsOnlyPositiveWidthByHeight) {
  const auto size = ParseScreenSize("1536x2048");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 1536);
  EXPECT_EQ(size->height, 2048);
  // The smallest width together with the largest height that is accepted; 32769 in the list below
  // is one too many.
  EXPECT_TRUE(ParseScreenSize("1x32768"));
  // Nothing but digits, one small x and digits will do: signs, spaces, fractions and a capital X
  // are refused. The width 99999999999 does not fit in 32 bits and must be refused, not wrapped
  // round to some smaller number.
  for (const char* bad :
       {"", "1080", "1080x", "x1920", "0x1920", "1080x0", "-1080x1920", "+1080x1920", "1080X1920",
        "1080x1920x3", " 1080x1920", "1080 x1920", "1080.5x1920", "32769x100", "99999999999x1"})
    EXPECT_FALSE(ParseScreenSize(bad)) << bad;
}

TEST(PlayerOptions, DefaultsDescribeAPhoneInEnglish) {
  const Parsed p = Parse({});
  ASSERT_TRUE(p.outcome.options);
  // The reference points into p, so p must stay a named local; bound to the options of a temporary
  // Parse result, it would dangle after this line.
  const PlayerOptions& o = *p.outcome.options;
  EXPECT_TRUE(o.ReadsStandardInput());
  EXPECT_FALSE(o.storeFile);
  EXPECT_EQ(o.screen.width, 1080);
  EXPECT_EQ(o.screen.height, 1920);
  EXPECT_EQ(o.language, "en");
  EXPECT_EQ(o.seed, 1u);
  EXPECT_EQ(o.trace, TraceMode::Off);
  EXPECT_FALSE(o.checkContent);
  EXPECT_FALSE(o.debug);
  EXPECT_EQ(o.clock, (engine::LocalTime{12, 0}));
  EXPECT_EQ(o.contentDir, kContent);
}

TEST(PlayerOptions, ReadsEveryOption) {
  // The seed is 2^64 - 1, the largest unsigned 64-bit value, which a signed integer or a double
  // could not hold exactly. One more, 18446744073709551616, is among the usage errors below.
  const Parsed p = Parse({"--store", "save.db", "--flush-log", "flushes.log", "--screen",
                          "1536x2048", "--lang", "zh-Hant", "--seed", "18446744073709551615",
                          "--trace", "--content", kContent.string(), "walk.play"});
  ASSERT_TRUE(p.outcome.options) << p.err;
  const PlayerOptions& o = *p.outcome.options;
  EXPECT_EQ(o.script, "walk.play");
  EXPECT_FALSE(o.ReadsStandardInput());
  EXPECT_EQ(o.storeFile, std::filesystem::path("save.db"));
  EXPECT_EQ(o.flushLog, std::filesystem::path("flushes.log"));
  EXPECT_EQ(o.screen.width, 1536);
  EXPECT_EQ(o.language, "zh-Hant");
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.trace, TraceMode::Delivered);

  EXPECT_EQ(Parse({"--trace-all"}).outcome.options->trace, TraceMode::All);
  // Both trace options may be given together, and here the wider one wins.
  EXPECT_EQ(Parse({"--trace", "--trace-all"}).outcome.options->trace, TraceMode::All);
  EXPECT_TRUE(Parse({"-"}).outcome.options->ReadsStandardInput());
  EXPECT_TRUE(Parse({"--check-content"}).outcome.options->checkContent);
  EXPECT_TRUE(Parse({"--debug"}).outcome.options->debug);
  EXPECT_EQ(Parse({"--clock", "15:30"}).outcome.options->clock, (engine::LocalTime{15, 30}));
  // The hour may have a single digit, but the minutes need two: 0:05 is read, while 12:5 is a
  // usage error.
  EXPECT_EQ(Parse({"--clock", "0:05"}).outcome.options->clock, (engine::LocalTime{0, 5}));
  EXPECT_EQ(Parse({"--clock", "23:59"}).outcome.options->clock, (engine::LocalTime{23, 59}));
  const Parsed ads = Parse({"--ads", "fail:3", "--analytics", "events.jsonl"});
  ASSERT_TRUE(ads.outcome.options) << ads.err;
  // In `fail:3` the number after the colon becomes the failure count, and the word with a count
  // selects AfterFails.
  EXPECT_EQ(ads.outcome.options->ads.fill, engine::AdFill::AfterFails);
  EXPECT_EQ(ads.outcome.options->ads.failures, 3);
  EXPECT_EQ(ads.outcome.options->analyticsFile, std::filesystem::path("events.jsonl"));
  EXPECT_EQ(Parse({}).outcome.options->ads.fill, engine::AdFill::Always);
  EXPECT_FALSE(Parse({}).outcome.options->analyticsFile);
}

TEST(PlayerOptions, UsageErrorsExitWithTwo) {
  // Each message is a part of the error text that must appear. Where just the option or argument
  // is given, the rest of the wording is left open.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--screen", "1080"}, "--screen: expected WIDTHxHEIGHT"},
      {{"--screen", "0x1920"}, "found \"0x1920\""},
      {{"--screen"}, "--screen"},
      {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
      {{"--seed", "many"}, "found \"many\""},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--lang", ""}, "--lang: the language code is empty"},
      {{"--clock", "24:00"}, "--clock: expected HH:MM"},
      {{"--clock", "12:60"}, "found \"12:60\""},
      {{"--clock", "12:5"}, "found \"12:5\""},
      {{"--clock", "1230"}, "found \"1230\""},
      {{"--clock", "-1:30"}, "--clock"},
      {{"--store", ""}, "--store: the file name is empty"},
      {{"--flush-log", ""}, "--flush-log: the file name is empty"},
      {{"--content", "/no/such/folder"}, "\"/no/such/folder\" is not a folder"},
      {{"--check-content", "walk.play"}, "--check-content plays no script"},
      {{"--ads", "sometimes"}, "--ads: expected fill, fail, fail:N or off, found \"sometimes\""},
      {{"--analytics", ""}, "--analytics: the file name is empty"},
      {{"--fast"}, "--fast"},
      {{"a.play", "b.play"}, "b.play"},
  };
  for (const auto& c : cases) {
    const Parsed p = Parse(c.args);
    EXPECT_FALSE(p.outcome.options) << c.args.front();
    // The code is compared with the number 2 itself, because calling scripts depend on the value
    // and not on a constant's name.
    EXPECT_EQ(p.outcome.exitCode, 2) << c.args.front();
    EXPECT_NE(p.err.find(c.message), std::string::npos) << c.args.front() << " gave: " << p.err;
    EXPECT_TRUE(p.out.empty());
  }
}

TEST(PlayerOptions, HelpListsTheOptionsAndExitsWithZero) {
  // Help was asked for, so its text goes to standard output and the code is 0, yet no options come
  // back and the player must not start.
  const Parsed p = Parse({"--help"});
  EXPECT_FALSE(p.outcome.options);
  EXPECT_EQ(p.outcome.exitCode, 0);
  for (const char* option :
       {"--store", "--flush-log", "--screen", "--lang", "--seed", "--trace", "--trace-all",
        "--check-content", "--content", "--ads", "--analytics", "--clock", "SCRIPT"})
    EXPECT_NE(p.out.find(option), std::string::npos) << option;
  EXPECT_TRUE(p.err.empty());
}

}  // namespace
}  // namespace headless
