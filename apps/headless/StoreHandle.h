#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace headless {

// The store a run plays on: an SQLite file (in the web build, the browser's local storage under
// the file's name), or memory when no file is given. A relaunch closes
// and reopens a file store, so that only what the game flushed survives, as after a real
// restart; a memory store simply stays as it is.
class StoreHandle {
 public:
  static StoreHandle InMemory();
  // Opens the file (creating it when needed). A file that cannot be written gives a store in
  // memory with what the file holds, and a notice that progress will not be kept.
  static StoreHandle OnFile(std::filesystem::path file);

  engine::KeyValueStore& store();
  // Closes and opens the store again, as a new process would.
  void Reopen();
  // What the last open had to tell the player (a damaged file set aside, unreadable values left
  // out, progress that will not be kept); empty normally.
  const std::string& notice() const { return notice_; }

 private:
  StoreHandle() = default;
  void OpenFile();

  std::optional<std::filesystem::path> file_;
  std::unique_ptr<engine::KeyValueStore> fileStore_;
  std::unique_ptr<engine::MemoryStore> memoryStore_;
  std::string notice_;
};

}  // namespace headless
