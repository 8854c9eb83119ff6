#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class GameObject;
}

namespace game::room {

// Checks of a built tree for the scripted screens: each script sits on the template of its own
// screen (its rules lead to fixed screen numbers), and the mine's two scripts find the
// black-light picture they show (screen 720 also tints it, so it needs a graphic).
void CheckScreenScripts(const std::string& file, const engine::GameObject& root,
                        std::vector<engine::ContentError>& errors);

}  // namespace game::room
