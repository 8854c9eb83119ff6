#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class GameObject;
}

namespace game::room {

// Checks of a built tree for the room's components: every object a component finds by path
// below its own object or the room root is there, every authored part it moves is set, no
// moving part sits under a turned parent (its turns "to" angles are in world space and its
// restores are local, which agree only under unrotated parents), and a rotating part can end
// its turn.
void CheckRoomTree(const std::string& file, const engine::GameObject& root,
                   std::vector<engine::ContentError>& errors);

}  // namespace game::room
