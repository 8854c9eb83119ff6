#pragma once

#include <filesystem>

namespace web {

// The whole browser program: opens the page's canvas, starts the game on the save in the
// browser's local storage, and hands its frames to the browser's main loop. Returns at once
// (the game then runs in the page's animation frames): 0, or 2 when the canvas or WebGL 2 is
// missing (the page is told why).
int RunWeb(const std::filesystem::path& contentDir);

}  // namespace web
