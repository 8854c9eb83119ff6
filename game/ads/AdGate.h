#pragma once

namespace engine {
class World;
}

namespace game {

// Whether a hint or an answer must be paid for with a rewarded video: only in a release build,
// with ads in the build and the debug mode off. Elsewhere the boards open at once.
bool AdsGateBoards(const engine::World& world);

}  // namespace game
