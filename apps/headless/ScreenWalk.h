#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameInstance.h"

namespace headless {

// What a walk over the screens of one stage found.
struct ScreenWalkResult {
  int stage = 0;
  std::size_t states = 0;  // distinct (screen, events, items) reached
  std::set<int> screens;   // every screen number reached
  bool truncated = false;  // stopped at the state limit before seeing everything
  std::vector<std::string> faults;
};

// Walks every screen a player can reach from the start of a stage by moving around: from the
// stage's state (a new game for stage 0, the developer's stage skip otherwise, then Continue),
// it taps every tap area, message button and scripted spot of the screen and the panel's left,
// right and back buttons, depth first; after each branch it comes back by the move that undoes the
// last (the opposite panel button, or back), or else replays the taps from a fresh launch. Item
// pickups and item uses, lock buttons and the item bar are left alone: the walk moves, it does not
// solve. After every tap it lets the screen settle (the glide and any chain it starts) and then
// requires the panel back: the input lock released and a left, right or back button shown, or a
// board open that can be closed. A state where that fails is a fault, with the taps that led there
// (a way there, not always the shortest). Each screen is walked on from in a few states at most.
ScreenWalkResult WalkScreens(game::LaunchOptions launch, int stage, std::size_t maxStates = 4000);

}  // namespace headless
