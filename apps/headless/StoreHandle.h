#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backends/sqlite/SqliteStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace headless {

// The store a run plays on: an SQLite file, or memory when no file is given. A relaunch closes
// and reopens a file store, so that only what the game flushed survives, as after a real
// restart; a memory store simply stays as it is.
class StoreHandle {
 public:
  static StoreHandle InMemory();
  // Opens the file (creating it when needed); throws std::runtime_error when it cannot be.
  static StoreHandle OnFile(std::filesystem::path file);

  engine::KeyValueStore& store();
  // Closes and opens the store again; throws std::runtime_error when the file cannot be opened.
  void Reopen();
  // What the last open had to tell the player (a damaged file set aside); empty normally.
  const std::string& notice() const { return notice_; }

 private:
  StoreHandle() = default;
  void OpenFile();

  std::optional<std::filesystem::path> file_;
  std::unique_ptr<backends::SqliteStore> fileStore_;
  std::unique_ptr<engine::MemoryStore> memoryStore_;
  std::string notice_;
};

}  // namespace headless
