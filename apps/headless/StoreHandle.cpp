#include "apps/headless/StoreHandle.h"

#include <memory>

#ifdef __EMSCRIPTEN__
#include "backends/webstore/LocalStorage.h"
#include "backends/webstore/WebSave.h"
#else
#include "backends/sqlite/SaveFile.h"
#endif

namespace headless {

StoreHandle StoreHandle::InMemory() {
  StoreHandle handle;
  handle.memoryStore_ = std::make_unique<engine::MemoryStore>();
  return handle;
}

StoreHandle StoreHandle::OnFile(std::filesystem::path file) {
  StoreHandle handle;
  handle.file_ = std::move(file);
  handle.OpenFile();
  return handle;
}

engine::KeyValueStore& StoreHandle::store() {
  if (memoryStore_) return *memoryStore_;
  return *fileStore_;
}

void StoreHandle::Reopen() {
  if (!file_) return;
  // Closed first: the file must not be open twice while the new connection reads it.
  fileStore_.reset();
  OpenFile();
}

void StoreHandle::OpenFile() {
#ifdef __EMSCRIPTEN__
  // The web build saves where the browser would: the name is the storage key.
  auto opened =
      backends::OpenWebSave(std::make_shared<backends::LocalStorage>(), file_->generic_string());
#else
  auto opened = backends::OpenSaveFile(*file_);
#endif
  fileStore_ = std::move(opened.store);
  notice_ = std::move(opened.notice);
}

}  // namespace headless
