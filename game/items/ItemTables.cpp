/*
 * Turns the item states and slots of GameState into store entries and answers simple questions
 * about them. The states go out as one encoded string, the slots as one integer per key.
 */
#include "game/items/ItemTables.h"

#include <algorithm>

#include "game/core/Const.h"

namespace game::itemtables {

void WriteItemInfo(engine::KeyValueStore& store, const GameState& gs) {
  store.SetString(Const::StoreKey::ItemInfo, EncodeDigits(gs.itemInfo));
}

void WriteSlot(engine::KeyValueStore& store, const GameState& gs, int slot) {
  // An out-of-range slot writes nothing, so the -1 that FindSlot returns for an absent item is
  // harmless here.
  if (slot < 0 || slot >= Const::kItemSlotCount) return;
  const auto i = static_cast<std::size_t>(slot);
  store.SetInt(Const::StoreKey::Item[i], gs.itemTBL[i]);
}

void WriteAllSlots(engine::KeyValueStore& store, const GameState& gs) {
  for (int slot = 0; slot < Const::kItemSlotCount; ++slot) WriteSlot(store, gs, slot);
}

int FindSlot(const GameState& gs, int item) {
  // Searching for Const::kEmptySlot gives the first free slot, since empty slots hold that value.
  auto it = std::find(gs.itemTBL.begin(), gs.itemTBL.end(), item);
  return it == gs.itemTBL.end() ? -1 : static_cast<int>(it - gs.itemTBL.begin());
}

int CountCarried(const GameState& gs) {
  return static_cast<int>(std::count_if(gs.itemTBL.begin(), gs.itemTBL.end(),
                                        [](int v) { return v != Const::kEmptySlot; }));
}

bool IsCarriedState(int state) {
  return state == Const::ItemInfo::GET_ITEM || state == Const::ItemInfo::SELECT_ITEM ||
         state == Const::ItemInfo::ZOOM_ITEM;
}

}  // namespace game::itemtables
