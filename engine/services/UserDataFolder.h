#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The folder where a program keeps the player's files: $XDG_DATA_HOME/<app> when that is an
// absolute path, else $HOME/.local/share/<app>; empty when neither is usable.
std::filesystem::path UserDataFolder(std::string_view app);
// The same choice with the environment passed in; empty means unset.
std::filesystem::path UserDataFolderFor(std::string_view app, std::string_view xdgDataHome,
                                        std::string_view home);

}  // namespace engine
