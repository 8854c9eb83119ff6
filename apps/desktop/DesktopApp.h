#pragma once

#include <filesystem>
#include <ostream>

namespace desktop {

// The whole desktop program: reads the command line, opens the window, and runs the game in it
// until the window is closed (or the last screenshot is written). Exit codes: 0, 1 when a played
// script failed, 2 for a usage error or when no window with OpenGL ES 3.0 can be opened.
int RunDesktop(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const std::filesystem::path& defaultContentDir);

}  // namespace desktop
