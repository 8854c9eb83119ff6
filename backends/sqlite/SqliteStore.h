#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sqlite/SqliteStatement.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoredValue.h"

struct sqlite3;

namespace backends {

// The save file: a key-value store in an SQLite database (table kv).
//
// The whole table is read into memory at open, so reads never touch the disk. Writes collect as
// pending changes in memory, seen by reads at once, and Flush writes them all in one transaction,
// so a crash never leaves half of a change behind. The database runs in WAL mode with
// synchronous=NORMAL: a flush is an append to the log, not a wait for the disk.
//
// The destructor does NOT flush. The game flushes whenever progress or settings change; whatever
// was not flushed is lost when the store goes away, just as it would be in a crash.
//
// Not thread-safe: one thread owns the store.
class SqliteStore final : public engine::KeyValueStore {
 public:
  struct OpenResult {
    std::unique_ptr<SqliteStore> store;
    // Empty normally; a message for the player when a damaged file had to be set aside.
    std::string notice;
  };

  // Opens the store in `file`, creating the file and its parent directories if needed. A file
  // that is not a usable store (not a database, failing its integrity check, with a kv table of
  // another shape, or another program's tables without ours) is renamed to
  // "<file>.damaged-YYYYMMDD-HHMMSS" and an empty store takes its place; the notice says so.
  // Single rows that hold no readable value are moved to table kv_unreadable and every other
  // value is kept; the notice says that too, on that open only.
  // Throws std::runtime_error when no store that can write can be opened (an unwritable folder,
  // a file that is locked or read-only, ...): OpenSaveFile falls back to memory then.
  static OpenResult Open(const std::filesystem::path& file);

  // What `file` holds, read without writing anything: for playing on a copy when the file cannot
  // be written. Empty when there is no file; `unreadableRows` counts the rows left out. Throws
  // std::runtime_error when the file cannot be read or is damaged.
  static std::map<std::string, engine::StoredValue, std::less<>> ReadValues(
      const std::filesystem::path& file, int& unreadableRows);

  // Where the game saves by default: $XDG_DATA_HOME/<appName>/save.db, else
  // $HOME/.local/share/<appName>/save.db, else ./<appName>-save.db.
  static std::filesystem::path DefaultPath(std::string_view appName);
  // The same choice with the environment passed in; empty means unset.
  static std::filesystem::path DefaultPathFor(std::string_view appName,
                                              std::string_view xdgDataHome, std::string_view home);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  // Writes the pending changes in one transaction. On failure (a full disk, say) nothing of them
  // is written, they stay pending for the next Flush, and std::runtime_error is thrown.
  void Flush() override;
  std::vector<std::string> Keys() const override;

  bool HasUnflushedChanges() const { return !pending_.empty(); }
  // "wal" normally; "delete" (the rollback journal) where the file system keeps no log.
  const std::string& journalMode() const { return journalMode_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  using Database = std::unique_ptr<sqlite3, void (*)(sqlite3*)>;
  // A pending change: a new value, or std::nullopt for a deletion.
  using PendingChange = std::optional<engine::StoredValue>;

  SqliteStore(std::filesystem::path path, Database db);

  // Unchanging reads the file as one that nothing writes, without locks or companion files.
  enum class Access { Create, Existing, ReadOnly, Unchanging };
  // Opens and loads `file`; nullptr means the file is damaged. Throws for other failures. A
  // store opened ReadOnly or Unchanging only serves ReadValues.
  static std::unique_ptr<SqliteStore> Connect(const std::filesystem::path& file, Access access);
  // Each returns false when the file turns out to be damaged.
  bool CheckIntegrity(bool forWriting);
  bool CheckSchema(bool& tableExists);
  bool LoadRows();
  bool PrepareForWriting();
  bool Run(std::string_view sql, std::string_view doing);
  // Switches to `mode` and writes once to prove it works; false when either fails.
  bool TryJournalMode(std::string_view mode);
  // Returns a file whose log cannot be kept to the rollback journal; false when that fails.
  bool LeaveFailedLog();
  void SetAsideUnreadableRows();
  std::string UnreadableNotice() const;
  int Exec(const std::string& sql);
  // The first column of the first row, lowercased; empty on failure.
  std::string QueryText(std::string_view sql);

  // Classifies a result code: true to go on, false for a damaged file; throws otherwise.
  bool Proceed(int resultCode, std::string_view doing) const;
  std::string FailureMessage(std::string_view doing, int resultCode) const;
  [[noreturn]] void Fail(std::string_view doing, int resultCode) const;
  int WriteChange(const std::string& key, const PendingChange& change);
  void RollBack();

  const engine::StoredValue* Find(std::string_view key) const;
  void Set(std::string_view key, PendingChange change);

  std::filesystem::path path_;
  // Declared before the statements so that they are finalized before the database closes.
  Database db_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;

  // What the file holds as of the last flush.
  std::map<std::string, engine::StoredValue, std::less<>> committed_;
  std::map<std::string, PendingChange, std::less<>> pending_;
  std::string journalMode_;
  // Rows found at open that hold no value this version can read, and whether they were moved.
  int unreadableRows_ = 0;
  bool unreadableSetAside_ = false;
};

}  // namespace backends
