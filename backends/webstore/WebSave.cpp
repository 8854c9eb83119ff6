/*
 * Lets the game start even when the browser's storage refuses: a StorageRefused from
 * WebStore::Open is answered with an empty MemoryStore, while a damaged save that was set aside
 * still counts as keeping progress.
 */
#include "backends/webstore/WebSave.h"

#include <utility>

#include "backends/webstore/WebStore.h"
#include "engine/store/MemoryStore.h"

namespace backends {

WebSave OpenWebSave(std::shared_ptr<StorageArea> area, std::string name) {
  try {
    auto opened = WebStore::Open(std::move(area), std::move(name));
    return {std::move(opened.store), std::move(opened.notice), true};
  } catch (const StorageRefused& e) {
    return {std::make_unique<engine::MemoryStore>(),
            std::string("progress will not be kept: the save cannot be used (") + e.what() +
                "); playing from the start",
            false};
  }
}

}  // namespace backends
