#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameInstance.h"

namespace headless {

// What a soak of one stage found.
struct RoomSoakResult {
  int stage = 0;
  long taps = 0;
  long relaunches = 0;
  double hours = 0.0;  // simulated
  std::set<int> screens;
  std::vector<std::string> faults;  // the first broken promise ends the stage's soak
};

// A careless player from the start of a stage (a new game for 0, the developer's stage skip from
// inside a new game otherwise): random taps on anything a finger could press in play (the screen,
// the item bar, the boards, the hint button; not the menu, which would leave the game), random
// waits, and now and then a relaunch and Continue, for `hours` of game time. After every step the
// game must not be stuck: no raised event is cleared (but for the diamond's and the fake's, which
// the safe's stand clears when a stone is put back or taken again); no item leaves the bar before
// the stage that uses it up has begun (one of that stage's events raised); the input lock is never
// held for longer than any move on a screen with a left, right or back target; and at the end the
// hint board still has a hint with a template to show. An escape (event 0) ends the stage's soak:
// the game is won.
RoomSoakResult SoakStage(game::LaunchOptions launch, int stage, double hours, std::uint32_t seed);

}  // namespace headless
