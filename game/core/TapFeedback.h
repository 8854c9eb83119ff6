#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// The game's tap feedback: the tapped picture's scale is punched by `punch` on each axis with
// one vibration and no elasticity over `seconds`; `done` runs when the punch completes.
void PunchTap(engine::GameObject& picture, float punch, float seconds, std::function<void()> done);

}  // namespace game
