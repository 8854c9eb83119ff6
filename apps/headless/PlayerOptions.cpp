/*
 * Declares the command line with CLI11, parses it, and checks the values into one options record.
 * Numbers, sizes, ranges and the time of day are first taken as text, because the checks here are
 * stricter than the library's conversion and give their own messages. After parsing, the values
 * are checked one after another and the first bad one ends the work with a message and the usage
 * exit code. The outcome holds either options with code 0 or no options with the code to exit
 * with, which is also how a help request ends.
 */
#include "apps/headless/PlayerOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>

#include "apps/headless/ExitCode.h"
#include "game/devtools/StageTable.h"

namespace headless {
namespace {

constexpr const char* kProgram = "escape-headless";
// The highest stage is the stage count itself, not one less, because stage 0 stands for a new game
// and the others count from 1.
constexpr int kLastStage = game::kStageCount;

// A whole number in plain digits: no sign (the option parser would wrap "-1" round to the
// largest unsigned value), no spaces, nothing after it.
template <class Number>
std::optional<Number> ParseDigits(std::string_view text) {
  // Checking the first character also turns away "-1" for signed types, which from_chars would
  // accept.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  Number value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: ec reports a number too large for the type, and the end pointer reveals
  // leftovers, as in "12x", where parsing stops after the 2.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "FIRST-LAST" or a single stage, from 0 to the last stage, in order.
std::optional<std::pair<int, int>> ParseStageRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  // Without a dash, substr(0, npos) is the whole text, so "5" gives the range 5 to 5. "3-" and
  // "-3" leave one side empty, and "1-2-3" leaves "2-3" as the last stage; all of these fail in
  // ParseDigits.
  const auto first = ParseDigits<int>(text.substr(0, dash));
  const auto last =
      dash == std::string_view::npos ? first : ParseDigits<int>(text.substr(dash + 1));
  // Only the upper end is compared with the last stage, since first may not exceed last and
  // ParseDigits yields no negative numbers.
  if (!first || !last || *first > *last || *last > kLastStage) return std::nullopt;
  return std::make_pair(*first, *last);
}

std::optional<int> ParseSide(std::string_view text) {
  const auto value = ParseDigits<int>(text);
  // Zero passes ParseDigits but is refused here, so a parsed screen has at least one pixel each
  // way.
  if (!value || *value < 1 || *value > kMaxScreenSide) return std::nullopt;
  return value;
}

// Writes the message and returns the exit code, so a caller can report and build its outcome in
// one expression.
int UsageError(std::ostream& err, const std::string& message) {
  err << kProgram << ": " << message << "\nRun with --help for more information.\n";
  return kExitUsageError;
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  // Splits at the first lower-case x: "1080x1920" gives 1080 and 1920. In "10x20x30" the second
  // part is "20x30", which is not a number, so the whole text is refused.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, x));
  const auto height = ParseSide(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSize{*width, *height};
}

OptionsOutcome ParsePlayerOptions(int argc, const char* const* argv,
                                  const std::filesystem::path& defaultContentDir, std::ostream& out,
                                  std::ostream& err) {
  PlayerOptions options;
  options.contentDir = defaultContentDir;
  // Defaults are written as text so that they pass through the same checks as typed values and
  // appear in the help output as a user would type them.
  std::string screen = "1080x1920";
  std::string content = defaultContentDir.string();
  std::string store;
  std::string seed = "1";
  std::string clock = "12:00";
  bool trace = false;
  bool traceAll = false;
  std::string ads = "fill";
  std::string analytics;

  CLI::App app(
      "Plays the game without a window on a simulated clock, following a script of "
      "commands, one a line.",
      kProgram);
  app.add_option("SCRIPT", options.script,
                 "The script to play; standard input when absent or \"-\"")
      ->type_name("FILE");
  // The option object is kept so that count() can later tell an option that was not given from one
  // given with an empty value.
  auto* storeOption =
      app.add_option("--store", store, "The SQLite store file; an in-memory store without it")
          ->type_name("FILE");
  std::string flushLog;
  auto* flushLogOption =
      app.add_option("--flush-log", flushLog,
                     "Write down every flush of the store, and the store it leaves, in FILE")
          ->type_name("FILE");
  app.add_option("--screen", screen, "The screen size in pixels, WIDTHxHEIGHT")
      ->type_name("WxH")
      ->capture_default_str();
  app.add_option("--lang", options.language, "The device language code")
      ->type_name("CODE")
      ->capture_default_str();
  app.add_option("--seed", seed, "The seed of the game's random numbers")
      ->type_name("N")
      ->capture_default_str();
  app.add_option("--clock", clock, "The device clock's time of day, standing still")
      ->type_name("HH:MM")
      ->capture_default_str();
  app.add_option("--ads", ads,
                 "The simulated ad network: fill (always), fail (never), fail:N (fails N times, "
                 "then fills) or off (a build without ads)")
      ->type_name("MODE")
      ->capture_default_str();
  auto* analyticsOption =
      app.add_option("--analytics", analytics,
                     "Append the analytics events to FILE as JSON lines; kept in memory without it")
          ->type_name("FILE");
  app.add_flag("--trace", trace, "Print every delivered message");
  app.add_flag("--trace-all", traceAll, "Print every message, the dropped ones too");
  app.add_flag("--debug", options.debug,
               "Switch the developer mode on: the menu's developer buttons and the stage and hint "
               "commands");
  app.add_flag("--check-content", options.checkContent,
               "Check the content, print every fault, and play nothing");
  std::string walk;
  auto* walkOption =
      app.add_option("--walk-screens", walk,
                     "Walk every screen reachable from the start of each stage FIRST to LAST "
                     "(\"0-12\"; 0 is a new game), require the panel back after every move, and "
                     "play nothing")
          ->type_name("FIRST-LAST");
  std::string soak;
  auto* soakOption =
      app.add_option("--soak", soak,
                     "Play random taps, waits and relaunches from the start of each stage FIRST "
                     "to LAST, check that the game never gets stuck, and play nothing else")
          ->type_name("FIRST-LAST");
  // The library enforces this range during parsing, so a value outside it arrives as a ParseError
  // below and not in the later checks.
  app.add_option("--soak-hours", options.soakHours, "The game time each stage is soaked for")
      ->type_name("HOURS")
      ->check(CLI::Range(0.0, 1000.0))
      ->capture_default_str();
  app.add_option("--content", content, "The content folder")
      ->type_name("DIR")
      ->capture_default_str();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return {std::nullopt, 0};
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, UsageError(err, e.what())};
  }

  // Shared by the two stage options. An option that was not given passes and leaves its target
  // empty, which later means that the mode is off. A bad range is reported here, so the caller has
  // only the code to return.
  const auto stages = [&err](const CLI::Option* option, const std::string& text,
                             std::optional<std::pair<int, int>>& target) {
    if (option->count() == 0) return true;
    target = ParseStageRange(text);
    if (target) return true;
    UsageError(err, option->get_name() + ": expected FIRST-LAST, stages from 0 to " +
                        std::to_string(kLastStage) + " in order, found \"" + text + "\"");
    return false;
  };
  // The || stops at the first failure, so when both ranges are bad only the one for --walk-screens
  // is reported.
  if (!stages(walkOption, walk, options.walkScreens) || !stages(soakOption, soak, options.soak))
    return {std::nullopt, kExitUsageError};
  const auto size = ParseScreenSize(screen);
  if (!size)
    return {std::nullopt,
            UsageError(err, "--screen: expected WIDTHxHEIGHT in pixels, each from 1 to " +
                                std::to_string(kMaxScreenSide) + ", found \"" + screen + "\"")};
  options.screen = *size;
  // Parsed as an unsigned 64-bit number, so the full range up to 18446744073709551615 is accepted
  // and one more is refused as an overflow.
  const auto seedValue = ParseDigits<std::uint64_t>(seed);
  if (!seedValue)
    return {std::nullopt,
            UsageError(err, "--seed: expected a whole number from 0 to " +
                                std::to_string(UINT64_MAX) + ", found \"" + seed + "\"")};
  options.seed = *seedValue;
  {
    const auto time = engine::ParseLocalTime(clock);
    if (!time)
      return {
          std::nullopt,
          UsageError(err, "--clock: expected HH:MM, hour 0 to 23 and minute 00 to 59, found \"" +
                              clock + "\"")};
    options.clock = *time;
  }
  // Fills options.ads directly and returns false for a mode it does not know, so there is no
  // separate value to copy.
  if (!engine::SimulatedAdNetwork::ParseFill(ads, options.ads))
    return {std::nullopt,
            UsageError(err, "--ads: expected fill, fail, fail:N or off, found \"" + ads + "\"")};
  if (analyticsOption->count() > 0) {
    // An explicitly empty name is an error and not the same as leaving the option out, which keeps
    // the events in memory only. --store and --flush-log follow the same rule.
    if (analytics.empty())
      return {std::nullopt, UsageError(err, "--analytics: the file name is empty")};
    options.analyticsFile = analytics;
  }
  if (options.language.empty())
    return {std::nullopt, UsageError(err, "--lang: the language code is empty")};
  // Any script argument clashes with the check, including "-" for standard input, because the text
  // is then not empty.
  if (options.checkContent && !options.script.empty())
    return {std::nullopt, UsageError(err, "--check-content plays no script")};
  if (storeOption->count() > 0) {
    if (store.empty()) return {std::nullopt, UsageError(err, "--store: the file name is empty")};
    options.storeFile = store;
  }
  if (flushLogOption->count() > 0) {
    if (flushLog.empty()) {
      return {std::nullopt, UsageError(err, "--flush-log: the file name is empty")};
    }
    options.flushLog = flushLog;
  }
  std::error_code ec;
  options.contentDir = content;
  // The overload taking an error code does not throw, so a folder that is missing or cannot be
  // looked up gives the same usage error.
  if (!std::filesystem::is_directory(options.contentDir, ec))
    return {std::nullopt, UsageError(err, "--content: \"" + content + "\" is not a folder")};
  // --trace-all wins when both flags are given, since it prints the delivered messages as well as
  // the dropped ones.
  options.trace = traceAll ? TraceMode::All : trace ? TraceMode::Delivered : TraceMode::Off;
  return {std::move(options), 0};
}

}  // namespace headless
