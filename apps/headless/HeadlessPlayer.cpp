/*
 * Turns the command line into one of four activities: checking content, walking screens, soaking
 * stages or playing a script. They are tried in that order and the first one asked for returns, so
 * a script is read only when none of the others was chosen. The stage modes build new launch
 * options for each stage but share one parsed copy of the content. A script is read and parsed
 * before the store is opened; then a session and a runner play it, and the outcome becomes the
 * exit code.
 */
#include "apps/headless/HeadlessPlayer.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "apps/headless/ContentCheck.h"
#include "apps/headless/GameSession.h"
#include "apps/headless/PlayAnalytics.h"
#include "apps/headless/PlayerOptions.h"
#include "apps/headless/RoomSoak.h"
#include "apps/headless/ScreenWalk.h"
#include "apps/headless/Script.h"
#include "apps/headless/ScriptRunner.h"
#include "apps/headless/StoreHandle.h"

namespace headless {
namespace {

// Judges by the input's badbit alone. An empty input makes the insertion fail on the text stream
// only, so it still counts as a readable script with no text.
std::optional<std::string> ReadAll(std::istream& in) {
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::optional<std::string> ReadScript(const PlayerOptions& options, std::istream& in) {
  if (options.ReadsStandardInput()) return ReadAll(in);
  // Binary mode hands the bytes to the parser as they are, without line-end translation.
  std::ifstream file(options.script, std::ios::binary);
  if (!file) return std::nullopt;
  return ReadAll(file);
}

// Each call makes a new ad network and analytics object, so requests and events of one stage do
// not carry over into the next. The clock is a fixed one, so the time of day does not depend on
// when the player runs.
game::LaunchOptions LaunchOptionsFrom(const PlayerOptions& options) {
  game::LaunchOptions launch;
  launch.contentDir = options.contentDir;
  launch.device =
      engine::Device{options.screen.width, options.screen.height, options.language, false};
  launch.device.clock = std::make_shared<engine::FixedClock>(options.clock);
  launch.seed = options.seed;
  launch.device.developerSwitch = options.debug;
  launch.ads = std::make_shared<engine::SimulatedAdNetwork>(options.ads);
  launch.analytics = std::make_shared<PlayAnalytics>(options.analyticsFile);
  return launch;
}

}  // namespace

int RunHeadless(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                std::ostream& err, const std::filesystem::path& defaultContentDir) {
  const OptionsOutcome parsed = ParsePlayerOptions(argc, argv, defaultContentDir, out, err);
  // Without options the run ends here with the parser's own code: 0 after printing help, 2 after a
  // usage error.
  if (!parsed.options) return parsed.exitCode;
  const PlayerOptions& options = *parsed.options;
  if (options.checkContent) return CheckContent(options.contentDir, out);
  // The checking modes launch the game many times over the same folder: parse it once.
  const auto parsedFiles = std::make_shared<engine::ContentLibrary::ParsedFiles>();
  const auto launchOnce = [&options, &parsedFiles] {
    game::LaunchOptions launch = LaunchOptionsFrom(options);
    launch.parsedContent = parsedFiles;
    return launch;
  };
  if (options.walkScreens) {
    bool faults = false;
    // Both ends are included: "0-12" walks 13 stages.
    for (int stage = options.walkScreens->first; stage <= options.walkScreens->second; ++stage) {
      const ScreenWalkResult walk = WalkScreens(launchOnce(), stage);
      for (const std::string& fault : walk.faults) out << fault << '\n';
      out << "stage " << stage << ": " << walk.screens.size() << " screens in " << walk.states
          << " states" << (walk.truncated ? " (stopped at the state limit)" : "")
          << (walk.faults.empty() ? ", the panel comes back everywhere" : "") << '\n';
      // One faulty stage is enough for exit code 1, but the remaining stages are still walked so
      // that a single run reports on all of them.
      faults = faults || !walk.faults.empty();
    }
    return faults ? kExitFailed : kExitOk;
  }
  if (options.soak) {
    bool faults = false;
    for (int stage = options.soak->first; stage <= options.soak->second; ++stage) {
      // The soak takes a 32-bit seed, so the upper half of a larger --seed is dropped for it:
      // 4294967297 arrives here as 1. The launch options keep the full value.
      const RoomSoakResult soak = SoakStage(launchOnce(), stage, options.soakHours,
                                            static_cast<std::uint32_t>(options.seed));
      for (const std::string& fault : soak.faults) out << fault << '\n';
      out << "stage " << stage << ": " << soak.taps << " taps, " << soak.relaunches
          << " relaunches, " << soak.hours << " simulated hours, " << soak.screens.size()
          << " screens" << (soak.faults.empty() ? ", never stuck" : "") << '\n';
      faults = faults || !soak.faults.empty();
    }
    return faults ? kExitFailed : kExitOk;
  }

  const std::string scriptName = options.ReadsStandardInput() ? "stdin" : options.script;
  const auto text = ReadScript(options, in);
  if (!text) {
    err << scriptName << ": cannot read the script\n";
    return kExitUsageError;
  }
  // The whole script is checked before anything runs: a typo at the end must not waste a run.
  const Script script = ParseScript(*text);
  if (!script.errors.empty()) {
    for (const ScriptError& e : script.errors)
      err << scriptName << ':' << e.line << ": " << e.message << '\n';
    return kExitUsageError;
  }

  // A file that cannot be written still gives a store (in memory, with a notice): the game
  // starts either way, as it must on a player's device.
  std::optional<StoreHandle> store =
      options.storeFile ? StoreHandle::OnFile(*options.storeFile) : StoreHandle::InMemory();

  // Declared outside the try block because the session ends with that block and the failure is
  // reported afterwards.
  std::optional<RunFailure> failure;
  try {
    game::LaunchOptions launch = LaunchOptionsFrom(options);
    // The cast holds because LaunchOptionsFrom always puts a PlayAnalytics there. fileOk() can be
    // false only when a file was named, so analyticsFile has a value when it is dereferenced. A
    // bad file is a warning and the play goes on.
    if (!static_cast<PlayAnalytics&>(*launch.analytics).fileOk())
      err << "warning: cannot write the analytics file " << *options.analyticsFile << '\n';
    // The session keeps references to the store and both streams, so they must outlive it. It
    // takes over launch, which is why the analytics are looked at before this line.
    GameSession session(std::move(launch), *store, options.trace, out, err, options.flushLog);
    ScriptRunner runner(session, out);
    failure = runner.Run(script);
  } catch (const std::exception& e) {
    // Pending output is pushed out before the error is written, so the two appear in order when
    // both streams end in the same place.
    out.flush();
    err << scriptName << ": the game could not be launched: " << e.what() << '\n';
    return kExitFailed;
  }
  out.flush();
  // The play ran but a command failed, which gives 1. Code 2 is kept for scripts that never
  // started.
  if (failure) {
    err << scriptName << ':' << failure->line << ": " << failure->command << ": " << failure->reason
        << '\n';
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace headless
