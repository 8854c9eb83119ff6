#include "apps/headless/StoreHandle.h"

#include "backends/sqlite/SaveFile.h"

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
  auto opened = backends::OpenSaveFile(*file_);
  fileStore_ = std::move(opened.store);
  notice_ = std::move(opened.notice);
}

}  // namespace headless
