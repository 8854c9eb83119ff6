/*
 * Runs the headless player inside the test process and checks what a caller would see: the exit
 * code, standard output and standard error. RunPlayer builds the argument list and the streams,
 * calls RunHeadless and hands everything back as an Outcome. The script arrives through standard
 * input or as a file in a scratch directory, and the room fixture is the content unless the
 * arguments name another. Files that a run should find are written before it, and files it leaves
 * behind are read after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/headless/HeadlessPlayer.h"
#include "backends/sqlite/SqliteStore.h"
#include "tests/engine/store/ScratchDirectory.h"

namespace headless {
namespace {

const std::string kFixtures = ESCAPE_TEST_FIXTURES "/headless";

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

// The player as a process sees it: arguments, standard input, and its two outputs.
Outcome RunPlayer(std::vector<std::string> args, const std::string& input = "") {
  // The program name takes the first place, as in a real argv, so tests list just the arguments
  // after it. It is inserted before the pointers are collected, because growing args later could
  // move the strings and leave argv dangling.
  args.insert(args.begin(), "escape-headless");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code =
      RunHeadless(static_cast<int>(argv.size()), argv.data(), in, out, err, kFixtures + "/room");
  return {code, out.str(), err.str()};
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // the player opens it. Binary mode keeps the bytes as given on every platform, including the
  // \r\n endings of one script.
  std::ofstream(file, std::ios::binary) << text;
}

TEST(HeadlessPlayer, ScriptThatRunsThroughExitsWithZero) {
  // The store holds no values, so `print store` writes no line, and the empty output checked below
  // is right although the script prints.
  const Outcome o = RunPlayer({}, "wait 1\ntap //OpenButton\nexpect screen 0\nprint store\n");
  EXPECT_EQ(o.exitCode, kExitOk) << o.err;
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");
}

TEST(HeadlessPlayer, FailureStopsTheRunAndNamesTheLine) {
  const Outcome o = RunPlayer({"-"}, "print state\n# next\nexpect screen 5\nprint state\n");
  EXPECT_EQ(o.exitCode, kExitFailed);
  EXPECT_EQ(o.err, "stdin:3: expect screen 5: the screen is 0, expected 5\n");
  // With position 0, rfind can match only at the very start, so this is a starts-with check. The
  // search from 1 then shows that the second `print state` was not reached.
  EXPECT_EQ(o.out.rfind("screen 0 0\n", 0), 0u);
  EXPECT_EQ(o.out.find("screen 0 0\n", 1), std::string::npos) << "ran past the failure";

  const Outcome tap = RunPlayer({}, "tap Canvas/CoveredButton\n");
  EXPECT_EQ(tap.exitCode, kExitFailed);
  EXPECT_EQ(tap.err,
            "stdin:1: tap Canvas/CoveredButton: Canvas/CoveredButton is covered by Canvas/Cover "
            "at (540.0, 960.0)\n");
}

TEST(HeadlessPlayer, SyntaxErrorsAreAllReportedBeforeAnythingRuns) {
  engine::testing_support::ScratchDirectory dir;
  WriteFile(dir / "walk.play", "print state\nwait soon\ntap //OpenButton\nexpect lock 2\nfly\n");
  const std::string script = (dir / "walk.play").string();
  const Outcome o = RunPlayer({"--trace-all", script});
  EXPECT_EQ(o.exitCode, kExitUsageError);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, script + ":2: wait: \"soon\" is not a decimal number of seconds\n" + script +
                       ":4: expect lock: expected 1 or 0, found \"2\"\n" + script +
                       ":5: unknown command \"fly\"\n");
}

TEST(HeadlessPlayer, ScriptFileIsPlayedAndNamedInMessages) {
  engine::testing_support::ScratchDirectory dir;
  // The lines end in \r\n on purpose: the carriage return must not become part of the last word,
  // and the message below quotes the command without it.
  WriteFile(dir / "walk.play", "expect shown //OpenButton\r\nexpect event 1 on\r\n");
  const std::string script = (dir / "walk.play").string();
  const Outcome o = RunPlayer({script});
  EXPECT_EQ(o.exitCode, kExitFailed);
  EXPECT_EQ(o.err, script + ":2: expect event 1 on: event 1 is off\n");

  const Outcome missing = RunPlayer({(dir / "none.play").string()});
  // A script that cannot be read is a usage error, not a failed run, because nothing was played.
  EXPECT_EQ(missing.exitCode, kExitUsageError);
  EXPECT_EQ(missing.err, (dir / "none.play").string() + ": cannot read the script\n");
}

TEST(HeadlessPlayer, TraceListsDeliveredMessagesAndDroppedOnesOnlyWhenAsked) {
  const std::string script = "wait 0.25\ntap //OpenButton\nprint tree Stage\n";
  const Outcome all = RunPlayer({"--trace-all"}, script);
  EXPECT_EQ(all.exitCode, kExitOk) << all.err;
  // Trace lines and reports share standard output, in the order they happened.
  EXPECT_EQ(all.out, "0.250\tdoor\tOnOpen\t\tdropped: no handler\nStage\n  Prop\n");

  const Outcome delivered = RunPlayer({"--trace"}, script);
  // The one message of this script is dropped, so plain --trace has nothing to list and just the
  // tree report remains.
  EXPECT_EQ(delivered.out, "Stage\n  Prop\n");
}

TEST(HeadlessPlayer, ScreenOptionReachesTheDevice) {
  const Outcome o = RunPlayer({"--screen", "540x960"}, "tap Canvas/OffscreenButton\n");
  EXPECT_EQ(o.exitCode, kExitFailed);
  // The button's centre lies at x 720, past the right edge of a screen 540 wide, so the tap is
  // refused. The message quotes the size from the option, which shows that it got through.
  EXPECT_NE(o.err.find("(720.0, 480.0) on a 540x960 screen"), std::string::npos) << o.err;

  EXPECT_EQ(RunPlayer({"--screen", "540x0"}, "wait 1\n").exitCode, kExitUsageError);
}

TEST(HeadlessPlayer, FileStoreIsReopenedOnRestart) {
  engine::testing_support::ScratchDirectory dir;
  const auto file = dir / "save.db";
  {
    // The inner block destroys the store before the player opens the same file. The volume 0.5 has
    // an exact binary form, so it is printed back as 0.5 with no rounding digits.
    auto opened = backends::SqliteStore::Open(file);
    opened.store->SetInt("Count", 7);
    opened.store->SetFloat("Volume", 0.5f);
    opened.store->Flush();
  }
  const Outcome o =
      RunPlayer({"--store", file.string()},
                "expect store Count 7\nrestart\nexpect store Volume 0.5\nprint store\n");
  EXPECT_EQ(o.exitCode, kExitOk) << o.err;
  EXPECT_EQ(o.out, "Count = 7\nVolume = 0.5\n");
}

TEST(HeadlessPlayer, DamagedStoreFileIsSetAsideWithANotice) {
  engine::testing_support::ScratchDirectory dir;
  const auto file = dir / "save.db";
  WriteFile(file, "this is not a database, not even close; it is just some text\n");
  // A damaged save does not stop the run: the player goes on with a store that lacks Count, and
  // the only trace is the notice on standard error.
  const Outcome o = RunPlayer({"--store", file.string()}, "expect store Count absent\n");
  EXPECT_EQ(o.exitCode, kExitOk) << o.err;
  EXPECT_NE(o.err.find("damaged"), std::string::npos) << o.err;
}

TEST(HeadlessPlayer, UnwritableStorePlaysInMemoryAndSaysSoOncePerLaunch) {
  engine::testing_support::ScratchDirectory dir;
  // An ordinary file stands where the store's folder would have to be, so the path below it cannot
  // be created, whatever rights the user running the test has.
  WriteFile(dir / "file", "");
  const Outcome o =
      RunPlayer({"--store", (dir / "file" / "save.db").string()}, "wait 1\nrestart\nwait 1\n");
  EXPECT_EQ(o.exitCode, kExitOk) << o.err;
  const std::string notice = "progress will not be kept";
  const auto first = o.err.find(notice);
  ASSERT_NE(first, std::string::npos) << o.err;
  // Once for the launch and once for the relaunch, which loses the progress again.
  const auto second = o.err.find(notice, first + 1);
  ASSERT_NE(second, std::string::npos) << o.err;
  EXPECT_EQ(o.err.find(notice, second + 1), std::string::npos) << o.err;
}

TEST(HeadlessPlayer, CheckContentListsEveryFaultThenTheCount) {
  const Outcome broken = RunPlayer({"--check-content", "--content", kFixtures + "/broken"});
  EXPECT_EQ(broken.exitCode, 1);
  std::vector<std::string> lines;
  std::istringstream text(broken.out);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // At least three faults and the closing count. The count must equal the number of lines before
  // it, so each fault has to take exactly one line.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + " errors");
  EXPECT_EQ(lines[0],
            "broken/scenes/loading.json: Canvas: NoSuchComponent: unknown component "
            "\"NoSuchComponent\"");
  EXPECT_EQ(lines[1], "broken/scenes/loading.json: Canvas/Button: Button.m_Handlr: unknown field");
  // Just the start is compared, which leaves the detail after \"not valid JSON\" open.
  EXPECT_EQ(lines[2].rfind("broken/templates/Door.json: not valid JSON", 0), 0u) << lines[2];

  // The shipped content is clean under every check.
  const Outcome clean = RunPlayer({"--check-content", "--content", ESCAPE_CONTENT_DIR});
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.out, "content ok\n");
}

}  // namespace
}  // namespace headless

namespace headless {
namespace {

// The analytics of a run go to the file given, kept across a restart, and `ads close` needs an
// advertisement that is showing.
TEST(HeadlessPlayer, AnalyticsGoToTheFileAndAdsCloseNeedsAnAdvertisement) {
  // The test never creates the folder `a`, so the player has to make it before it can write the
  // events.
  engine::testing_support::ScratchDirectory dir;
  const std::string hints = ESCAPE_TEST_FIXTURES "/hints";
  const std::string hint = "tap //HintButton\nwait 0.25\ntap //HintCloseButton\nwait 0.15\n";
  const Outcome o = RunPlayer(
      {"--content", hints, "--ads", "off", "--analytics", (dir / "a" / "events.jsonl").string()},
      "wait 4.1\ntap //StartButton\nwait 2\n" + hint +
          "restart\nwait 4.1\ntap //LoadButton\nwait 2\n" + hint + "ads close\n");
  // The closing `ads close` is meant to fail. As the last command, it also shows that everything
  // before it ran through.
  EXPECT_EQ(o.exitCode, kExitFailed);
  EXPECT_NE(o.err.find("ads close: no advertisement is showing"), std::string::npos) << o.err;
  std::ifstream in(dir / "a" / "events.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  // The first viewing writes one line. The second, after the restart, writes hint_watch again and
  // then hint_watch_hukusu, so the file must be added to and not started afresh.
  EXPECT_EQ(text.str(),
            "{\"event\":\"hint_watch\",\"values\":{\"hint_no\":1}}\n"
            "{\"event\":\"hint_watch\",\"values\":{\"hint_no\":1}}\n"
            "{\"event\":\"hint_watch_hukusu\",\"values\":{\"hint_no\":1}}\n");
}

// The developer's `hint N` opens the board on hint N in any state, by the board's own path: its
// pages and its answer work as usual, and the board chooses as before once it has closed.
TEST(HeadlessPlayer, HintCommandOpensTheBoardOnTheHintAsked) {
  const std::string hints = ESCAPE_TEST_FIXTURES "/hints";
  // Gets past start-up and into a new game, so the hint command meets a running room and not the
  // title.
  const std::string start = "wait 4.1\ntap //StartButton\nwait 2\n";
  const struct {
    bool debug;
    std::string script;
    std::string failure;  // empty: the script runs through
  } cases[] = {
      // Hint 1 is the one the board would choose; hint 2 offers its answer on its one page.
      {true,
       start + "hint 2\nwait 0.25\nexpect board HintBoard shown\nexpect record hintNo 2\n"
               "expect shown //Hint2\ntap //HintAnswerButton\nwait 0.15\n"
               "expect board AnswerBoard shown\nexpect shown //Answer2\n",
       ""},
      {true,
       start + "hint 3\nwait 0.25\nexpect record hintNo 3\ntap //HintCloseButton\nwait 0.15\n"
               "tap //HintButton\nwait 0.25\nexpect record hintNo 1\nexpect shown //Hint1\n",
       ""},
      // A board lost to a relaunch leaves no override behind for the player's next one.
      {true,
       start + "hint 3\nwait 0.25\nrestart\nwait 4.1\ntap //LoadButton\nwait 2\n"
               "tap //HintButton\nwait 0.25\nexpect record hintNo 1\n",
       ""},
      {true, start + "hint 5\n", "hint 5: hint 5 has no template Hint/Hint5"},
      {true, start + "hint 2\nhint 3\n", "hint 3: a hint or answer board is open already"},
      {false, start + "hint 2\n", "hint 2: the hint command needs --debug"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--content", hints, "--ads", "off"};
    if (c.debug) args.push_back("--debug");
    const Outcome o = RunPlayer(args, c.script);
    if (c.failure.empty()) {
      EXPECT_EQ(o.exitCode, 0) << c.script << o.err;
    } else {
      // A refused hint command ends with the code of a failed run, not of a usage error, even
      // without --debug: the line itself is well formed.
      EXPECT_EQ(o.exitCode, kExitFailed) << c.script;
      EXPECT_NE(o.err.find(c.failure), std::string::npos) << c.script << o.err;
    }
  }
}

}  // namespace
}  // namespace headless
