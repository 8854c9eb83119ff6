#pragma once

#include "engine/store/KeyValueStore.h"
#include "game/core/GameState.h"

namespace game::itemtables {

// Writes of the item tables without a flush, so that a change that touches both the states and
// the slots is committed by one flush: a crash can never leave an item carried without its slot,
// or a slot pointing at an item that is gone.
void WriteItemInfo(engine::KeyValueStore& store, const GameState& gs);
void WriteSlot(engine::KeyValueStore& store, const GameState& gs, int slot);
void WriteAllSlots(engine::KeyValueStore& store, const GameState& gs);

// The first slot holding the item, or -1.
int FindSlot(const GameState& gs, int item);
int CountCarried(const GameState& gs);
bool IsCarriedState(int state);

}  // namespace game::itemtables
