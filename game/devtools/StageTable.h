#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/core/GameState.h"

namespace game {

// One stage of the story as the developer's skip board knows it: the label of its button (the
// puzzle that comes next) and what its step raises, gives and removes.
struct StageStep {
  std::string_view label;
  std::span<const int> events;
  std::span<const int> given;
  std::span<const int> removed;
};

inline constexpr int kStageCount = 25;

// The 25 stages in order; stage N is index N - 1.
std::span<const StageStep> StageSteps();

// Applies the steps of stages 1 to `stage` (at most kStageCount) to the record, in order: events
// raised; each given item carried and put in the first free slot after the bar is compacted;
// each removed item deleted and its slot emptied. Nothing is written to the store.
void ApplyStages(GameState& gs, int stage);

}  // namespace game
