#pragma once

#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

// Reads of the shared record by numbers that come from authored content; a number out of range
// reads as "not set".
inline bool IsEventOn(const GameState& gs, int eventNo) {
  return eventNo >= 0 && eventNo < Const::kEventCount &&
         gs.eventInfo[static_cast<std::size_t>(eventNo)];
}

inline bool IsItemInState(const GameState& gs, int item, int state) {
  return item >= 0 && item < Const::kItemInfoCount &&
         gs.itemInfo[static_cast<std::size_t>(item)] == state;
}

}  // namespace game
