#pragma once

#include <optional>
#include <string_view>

namespace engine {
class ContentLibrary;
}

namespace game {

// Adds the checks of the screens as a whole to the content's checker:
// - every screen number that a screen, a tap area or a back area leads to has its template
//   "Screen/ScreenN", as built, so that links coming from included templates count too;
// - every screen template is named "Screen/Screen" and a screen number, and has a row in the
//   camera table (a screen without one would be seen from the default view);
// - the camera table has the views the title and the two clear sequences show (1, 9, 99).
void AddScreenLinkChecks(engine::ContentLibrary& content);

// The screen number of a template name "Screen/Screen<number>": digits only, without a leading
// zero, from 1 to the largest int; nothing for any other name.
std::optional<int> ScreenNumberOf(std::string_view templateName);

}  // namespace game
