#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apps/headless/PlayerOptions.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace desktop {

// A picture of the window to write once the game has run for `afterSeconds` (game time, in
// whole frames of 1/60 s, so that the same run gives the same picture however fast the machine).
struct ScreenshotRequest {
  std::filesystem::path file;
  double afterSeconds = 0.0;
};

struct DesktopOptions {
  headless::ScreenSize window{540, 960};
  std::optional<std::filesystem::path> storeFile;  // the user's data folder when absent
  std::string language = "en";
  std::uint64_t seed = 1;
  std::filesystem::path contentDir;
  std::vector<ScreenshotRequest> screenshots;  // in time order; the program ends after the last
  std::optional<std::filesystem::path> playScript;
  bool hidden = false;  // no window on the desktop (screenshots from a test, measurements)
  // Nothing leaves the program: addresses, shares and reviews are recorded instead of handed to
  // the desktop, and no picture is downloaded (tests, and play without a network).
  bool offline = false;
  // The developer mode, as the headless player's --debug: the menu's developer buttons and the
  // stage skip, so that a script can start at a stage in the window too.
  bool debug = false;
  // At each screenshot, print the program's resident memory (now, at its peak, and the shares of
  // its own allocations and of mapped files such as libraries): how memory goals are measured.
  bool memory = false;
  engine::SimulatedAdSettings ads;                     // the simulated ad network: --ads
  std::optional<std::filesystem::path> analyticsFile;  // the user's data folder when absent
};

struct DesktopOptionsOutcome {
  std::optional<DesktopOptions> options;
  int exitCode = 0;
};

// The options, or the exit code to end with at once: 0 after --help, 2 for a usage error (the
// message is already written to `err`).
DesktopOptionsOutcome ParseDesktopOptions(int argc, const char* const* argv,
                                          const std::filesystem::path& defaultContentDir,
                                          std::ostream& out, std::ostream& err);

}  // namespace desktop
