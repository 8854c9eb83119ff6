/*
 * Checks how the desktop program's command line becomes options, without starting a window. Each
 * test passes its arguments through the Parse helper, which supplies the program name and a fixed
 * content folder and captures the error text. The first three tests read the resulting options:
 * defaults, switches with and without values, and ordering. The last one feeds in bad input and
 * expects no options, an exit code and a message that names the problem.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/desktop/DesktopOptions.h"

namespace desktop {
namespace {

// Puts a program name in front, since argv[0] is not an option: Parse({}) calls the parser with a
// count of 1. The vector is taken by value, so the insertion never touches the caller's list. Text
// written to the ordinary output is dropped; error text is kept only if err is given.
DesktopOptionsOutcome Parse(std::vector<const char*> args, std::string* err = nullptr) {
  args.insert(args.begin(), "escape");
  std::ostringstream out, errors;
  auto outcome =
      ParseDesktopOptions(static_cast<int>(args.size()), args.data(), "/content", out, errors);
  if (err) *err = errors.str();
  return outcome;
}

TEST(DesktopOptionsTest, DefaultsAPortraitWindowAndTheUsersSaveFolder) {
  const auto o = Parse({});
  // ASSERT rather than EXPECT, because the lines below dereference the options and must not run
  // without them.
  ASSERT_TRUE(o.options);
  EXPECT_EQ(o.options->window.width, 540);
  EXPECT_EQ(o.options->window.height, 960);
  EXPECT_FALSE(o.options->storeFile);
  EXPECT_EQ(o.options->contentDir, "/content");
  EXPECT_TRUE(o.options->screenshots.empty());
  EXPECT_FALSE(o.options->offline);
  EXPECT_FALSE(o.options->debug);
  EXPECT_EQ(o.options->ads.fill, engine::AdFill::Always);
  EXPECT_FALSE(o.options->analyticsFile);
}

TEST(DesktopOptionsTest, OfflineTheAdNetworkAndTheAnalyticsFile) {
  const auto o =
      Parse({"--offline", "--debug", "--memory", "--ads", "fail:3", "--analytics", "events.jsonl"});
  ASSERT_TRUE(o.options);
  EXPECT_TRUE(o.options->offline);
  EXPECT_TRUE(o.options->debug);
  EXPECT_TRUE(o.options->memory);
  // The one argument "fail:3" sets two fields: the mode AfterFails and the count 3.
  EXPECT_EQ(o.options->ads.fill, engine::AdFill::AfterFails);
  EXPECT_EQ(o.options->ads.failures, 3);
  EXPECT_EQ(*o.options->analyticsFile, "events.jsonl");
  EXPECT_EQ(Parse({"--ads", "off"}).options->ads.fill, engine::AdFill::Off);
}

TEST(DesktopOptionsTest, ScreenshotsPairWithTheirTimesInTimeOrder) {
  // The later picture comes first on the command line, 7 s before 4.5 s, so the test would fail if
  // the parser merely kept the given order. Each --after belongs to the --screenshot before it.
  const auto o = Parse({"--window", "1080x1920", "--store", "s.db", "--lang", "ja", "--seed", "9",
                        "--screenshot", "late.png", "--after", "7", "--screenshot", "early.png",
                        "--after", "4.5", "--play", "walk.play"});
  ASSERT_TRUE(o.options);
  EXPECT_EQ(o.options->window.width, 1080);
  EXPECT_EQ(*o.options->storeFile, "s.db");
  EXPECT_EQ(o.options->language, "ja");
  EXPECT_EQ(o.options->seed, 9u);
  // Stops here on a wrong count, as the next lines index both entries.
  ASSERT_EQ(o.options->screenshots.size(), 2u);
  EXPECT_EQ(o.options->screenshots[0].file, "early.png");
  EXPECT_DOUBLE_EQ(o.options->screenshots[0].afterSeconds, 4.5);
  EXPECT_EQ(o.options->screenshots[1].file, "late.png");
  EXPECT_EQ(*o.options->playScript, "walk.play");
}

TEST(DesktopOptionsTest, UsageErrorsEndWithCode2AndSayWhy) {
  // The text in says need only occur somewhere in the error output, so the rest of the message can
  // change freely.
  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--window", "540"}, "--window must be WIDTHxHEIGHT"},
      {{"--window", "0x960"}, "--window must be WIDTHxHEIGHT"},
      {{"--seed", "-1"}, "--seed must be a whole number"},
      {{"--screenshot", "a.png"}, "every --screenshot needs its --after"},
      {{"--screenshot", "a.png", "--after", "-2"}, "--after must be from 0"},
      {{"--ads", "sometimes"}, "--ads: expected fill, fail, fail:N or off"},
      {{"--analytics", ""}, "--analytics: the file name is empty"},
      {{"--unknown"}, "--unknown"},
  };
  // "540" has no height and "0x960" has a width of zero, yet both must give the same --window
  // message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::string err;
    const auto o = Parse(c.args, &err);
    EXPECT_FALSE(o.options);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace desktop
