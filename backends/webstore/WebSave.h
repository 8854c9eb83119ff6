#pragma once

#include <memory>
#include <string>

#include "backends/webstore/StorageArea.h"
#include "engine/store/KeyValueStore.h"

namespace backends {

// The store the game plays on in the browser.
struct WebSave {
  std::unique_ptr<engine::KeyValueStore> store;
  // What the player should be told about this open, once; empty normally.
  std::string notice;
  // False when the storage cannot be used and the game plays on a store in memory.
  bool keepsProgress = true;
};

// Opens the save under `name` in `area` (see WebStore::Open). When the storage refuses to be
// read, or a damaged save there cannot be set aside, the game still starts: it plays from the
// start on a store in memory, the storage is left as it is, and the notice says that progress
// will not be kept.
WebSave OpenWebSave(std::shared_ptr<StorageArea> area, std::string name);

}  // namespace backends
