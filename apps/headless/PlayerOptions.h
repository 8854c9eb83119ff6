#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "apps/headless/GameSession.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace headless {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The largest screen side accepted, in pixels; more is surely a typing slip.
inline constexpr int kMaxScreenSide = 32768;

// Reads "WIDTHxHEIGHT" in pixels, each a whole number from 1 to kMaxScreenSide.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

// What the command line asks for.
struct PlayerOptions {
  std::string script;                              // a file; empty or "-" reads standard input
  std::optional<std::filesystem::path> storeFile;  // in-memory store when absent
  std::optional<std::filesystem::path> flushLog;   // where every flush is written down
  ScreenSize screen{1080, 1920};
  std::string language = "en";
  std::uint64_t seed = 1;
  // The device clock's time of day. It stands still and is the same on every run by default,
  // as the seed is, so that a script replays alike at any hour.
  engine::LocalTime clock{12, 0};
  TraceMode trace = TraceMode::Off;
  bool checkContent = false;
  // Walk the screens of these stages (first, last) instead of playing a script.
  std::optional<std::pair<int, int>> walkScreens;
  // Soak these stages (first, last) for soakHours of game time each instead of playing a script.
  std::optional<std::pair<int, int>> soak;
  double soakHours = 1.0;
  bool debug = false;  // the developer switch
  // The simulated ad network: fill, fail, fail:N or off (a build without ads).
  engine::SimulatedAdNetwork::Settings ads;
  std::optional<std::filesystem::path> analyticsFile;  // events kept in memory only when absent
  std::filesystem::path contentDir;

  bool ReadsStandardInput() const { return script.empty() || script == "-"; }
};

// The options, or the exit code to end with at once: 0 after --help, 2 for a usage error (the
// message is already written to `err`).
struct OptionsOutcome {
  std::optional<PlayerOptions> options;
  int exitCode = 0;
};

OptionsOutcome ParsePlayerOptions(int argc, const char* const* argv,
                                  const std::filesystem::path& defaultContentDir, std::ostream& out,
                                  std::ostream& err);

}  // namespace headless
