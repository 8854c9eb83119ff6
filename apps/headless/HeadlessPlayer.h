#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

#include "apps/headless/ExitCode.h"

namespace headless {

// The whole player: reads the command line, then checks the content or parses the script in
// full and plays it. Trace lines and reports go to `out`; failures, syntax errors, store notices
// and the engine's log go to `err`. `in` is the script when none is named.
int RunHeadless(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                std::ostream& err, const std::filesystem::path& defaultContentDir);

}  // namespace headless
