#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ContentLibrary;
}

namespace game {

// Checks the screens as a whole: every screen number a screen template, a tap area or a back
// area leads to has its template "Screen/ScreenN", and every screen has a row in the camera
// table (a screen without one would be seen from the default view).
void CheckScreenLinks(engine::ContentLibrary& content, std::vector<engine::ContentError>& errors);

}  // namespace game
