#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace backends {

// The store the game plays on, opened from its save file.
struct SaveFile {
  std::unique_ptr<engine::KeyValueStore> store;
  // What the player should be told about this open, once; empty normally. One line per matter.
  std::string notice;
  // False when the file cannot be written and the game plays on a copy in memory.
  bool keepsProgress = true;
};

// Opens the SQLite store in `file` (see SqliteStore::Open). When no store that can write can be
// opened there (a read-only file or folder, a locked file, ...), the game still starts: it plays
// on a store in memory holding what the file could be read of, the file is left as it is, and
// the notice says that progress will not be kept.
SaveFile OpenSaveFile(const std::filesystem::path& file);

}  // namespace backends
