#pragma once

namespace headless {

// Exit codes of the player.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;      // an expectation failed or a tap could not land
inline constexpr int kExitUsageError = 2;  // bad command line, unreadable or malformed script

}  // namespace headless
