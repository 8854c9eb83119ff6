/*
 * Turns the command line into a checked set of options, or into an exit code once help or an error
 * message has been written. CLI11 first fills local texts and lists, while the language and the
 * flags go straight into the result. The checks after parsing convert those locals one by one, and
 * the first that fails ends the function. Values left at their defaults pass through the same
 * conversions as typed ones.
 */
#include "apps/desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "apps/headless/ExitCode.h"
#include "apps/headless/Script.h"

namespace desktop {

namespace {

constexpr const char* kProgram = "escape";

// Returns the exit code as well as writing the message, so a caller can report and leave in one
// expression.
int UsageError(std::ostream& err, const std::string& message) {
  err << kProgram << ": " << message << "\nRun with --help for more information.\n";
  return headless::kExitUsageError;
}

// Accepts decimal digits only, up to the 64-bit limit: "12" gives 12, while "", "-1", "+1" and
// "12x" give nothing, as does 18446744073709551616, which is one too large.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit without calling it an error, so the
  // end must be compared to catch "12x".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

DesktopOptionsOutcome ParseDesktopOptions(int argc, const char* const* argv,
                                          const std::filesystem::path& defaultContentDir,
                                          std::ostream& out, std::ostream& err) {
  DesktopOptions options;
  // Kept as text so that --help can show the default and a bad value gets this program's own
  // message from the checks below.
  std::string window = "540x960";
  std::string store;
  std::string seed = "1";
  std::string content = defaultContentDir.string();
  std::vector<std::string> shots;
  std::vector<double> after;
  std::string play;
  std::string ads = "fill";
  std::string analytics;

  CLI::App app(
      "Plays the game in a window: a left click is a tap; Esc opens the menu; the "
      "left, right and down arrows press the panel's left, right and back buttons; "
      "F11 switches to full screen.",
      kProgram);
  app.add_option("--window", window, "The window size in pixels, WIDTHxHEIGHT")
      ->type_name("WxH")
      ->capture_default_str();
  auto* storeOption =
      app.add_option("--store", store, "The save file; the user's data folder without it")
          ->type_name("FILE");
  app.add_option("--lang", options.language, "The device language code")
      ->type_name("CODE")
      ->capture_default_str();
  app.add_option("--seed", seed, "The seed of the game's random numbers")
      ->type_name("N")
      ->capture_default_str();
  app.add_option("--content", content, "The content folder")
      ->type_name("DIR")
      ->capture_default_str();
  // Files and times are collected in two separate lists, each in command-line order, and are
  // paired by position after parsing.
  app.add_option("--screenshot", shots,
                 "Write a PNG of the window (may be given several times, each with its --after)")
      ->type_name("FILE");
  app.add_option("--after", after,
                 "Game seconds after launch to take the screenshot of the same position")
      ->type_name("SECONDS");
  auto* playOption =
      app.add_option("--play", play, "Play a headless script in the window")->type_name("SCRIPT");
  app.add_flag("--hidden", options.hidden, "Draw into a window that is not shown");
  app.add_flag("--offline", options.offline,
               "Keep everything inside the program: addresses, shares and reviews are recorded "
               "rather than opened, and no picture is downloaded");
  app.add_flag("--debug", options.debug,
               "Switch the developer mode on: the menu's developer buttons and the stage skip");
  app.add_flag("--memory", options.memory,
               "At each screenshot, print where the resident memory lies: by kind from "
               "/proc/self/smaps, and what the allocations hold");
  app.add_option("--ads", ads,
                 "The simulated ad network: fill (always), fail (never), fail:N (fails N times, "
                 "then fills) or off (a build without ads)")
      ->type_name("MODE")
      ->capture_default_str();
  auto* analyticsOption =
      app.add_option("--analytics", analytics,
                     "Append the analytics events to FILE; analytics.jsonl in the user's data "
                     "folder without it")
          ->type_name("FILE");

  // CLI11 reports a request for help by an exception that is itself a ParseError, so it has to be
  // caught first; otherwise --help would end as a usage error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, UsageError(err, e.what())};
  }

  const auto size = headless::ParseScreenSize(window);
  if (!size)
    return {std::nullopt,
            UsageError(err,
                       "--window must be WIDTHxHEIGHT in pixels, each from 1 "
                       "to " +
                           std::to_string(headless::kMaxScreenSide) + ", not \"" + window + "\"")};
  options.window = *size;
  const auto seedValue = ParseSeed(seed);
  if (!seedValue)
    return {std::nullopt, UsageError(err, "--seed must be a whole number, not \"" + seed + "\"")};
  options.seed = *seedValue;
  // The loop below indexes both lists with one counter, so their lengths must match before it
  // runs.
  if (shots.size() != after.size())
    return {std::nullopt,
            UsageError(err, "every --screenshot needs its --after (and every --after its file)")};
  for (std::size_t i = 0; i < shots.size(); ++i) {
    // NaN compares false with both bounds and would pass the range test alone, hence the test for
    // a finite value.
    if (!std::isfinite(after[i]) || after[i] < 0.0 || after[i] > headless::kMaxWaitSeconds)
      return {std::nullopt, UsageError(err, "--after must be from 0 to 3600 seconds")};
    options.screenshots.push_back({shots[i], after[i]});
  }
  // Sorting waits until files and times are paired. Given a.png, b.png with times 5, 2, the order
  // becomes b.png at 2, then a.png at 5. The main loop walks the list with a single index and
  // needs rising times; the stable sort keeps requests for the same time in command-line order.
  std::stable_sort(options.screenshots.begin(), options.screenshots.end(),
                   [](const auto& a, const auto& b) { return a.afterSeconds < b.afterSeconds; });
  // Writes the parsed mode into the options and returns false for a text it does not accept.
  if (!engine::SimulatedAdNetwork::ParseFill(ads, options.ads))
    return {std::nullopt,
            UsageError(err, "--ads: expected fill, fail, fail:N or off, found \"" + ads + "\"")};
  // The count tells an option that was not given from one given with an empty name: the first
  // leaves the default file in use, the second is an error.
  if (analyticsOption->count() > 0) {
    if (analytics.empty())
      return {std::nullopt, UsageError(err, "--analytics: the file name is empty")};
    options.analyticsFile = analytics;
  }
  // Left unset when the option is absent, which makes the program use its default save file and
  // play no script.
  if (storeOption->count() > 0) options.storeFile = store;
  if (playOption->count() > 0) options.playScript = play;
  options.contentDir = content;
  return {options, 0};
}

}  // namespace desktop
