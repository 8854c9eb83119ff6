#include "engine/services/UserDataFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path UserDataFolder(std::string_view app) {
  const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return UserDataFolderFor(app, xdgDataHome ? xdgDataHome : "", home ? home : "");
}

std::filesystem::path UserDataFolderFor(std::string_view app, std::string_view xdgDataHome,
                                        std::string_view home) {
  // A relative XDG_DATA_HOME is invalid by the convention that defines it, and would put the
  // files somewhere different depending on the working directory.
  if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute())
    return std::filesystem::path(xdgDataHome) / app;
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / app;
  return {};
}

}  // namespace engine
