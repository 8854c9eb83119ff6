#pragma once

#include <filesystem>
#include <ostream>

namespace headless {

// Checks every scene, template, data asset and string table of the content folder against the
// engine's and the game's components and the game's data checks. Prints each fault on a line of
// its own, then "N errors", or "content ok" when there is none. Returns the exit code: 0 when
// the content is clean, 1 otherwise.
int CheckContent(const std::filesystem::path& contentDir, std::ostream& out);

}  // namespace headless
