/*
 * Checks the normal life of an SqliteStore on a real file: changes stay in memory until Flush
 * writes them to table kv all together or not at all, and a failed Flush leaves them for the next.
 * OpenCleanly opens a store and also demands an empty notice. RawRows and RunRaw read or change
 * the file over a second connection, often while the store is still open, so they show what has
 * really been committed. Further tests cover missing folders, empty files, stray logs, paths that
 * cannot be opened and the choice of the default path.
 */
#include "backends/sqlite/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/store/ScratchDirectory.h"

namespace backends {
namespace {

using engine::testing_support::ScratchDirectory;

std::unique_ptr<SqliteStore> OpenCleanly(const std::filesystem::path& file) {
  auto opened = SqliteStore::Open(file);
  EXPECT_EQ(opened.notice, "");
  // The explicit move is needed because a member of a local is not moved implicitly on return, and
  // a unique_ptr cannot be copied.
  return std::move(opened.store);
}

// Runs SQL on the file through a connection of its own, as another process would.
void RunRaw(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Stays null when the SQL succeeds, hence the check before it is streamed. On failure SQLite
  // allocates the message and the caller has to release it with sqlite3_free, which ignores null.
  char* error = nullptr;
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(result, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The rows of kv as "key:type", read straight from the file.
std::vector<std::string> RawRows(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file;
  } else {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type FROM kv ORDER BY key", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      rows.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) +
                     std::string(":") + std::to_string(sqlite3_column_int(statement, 1)));
    }
    sqlite3_finalize(statement);
  }
  // Runs on both paths, since sqlite3_open normally hands out a handle even when it fails, and
  // that handle must be closed too.
  sqlite3_close(db);
  return rows;
}

TEST(SqliteStore, OnlyFlushedWritesSurviveReopening) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  {
    auto store = OpenCleanly(file);
    store->SetInt("room.solved", 1);
    store->SetString("EventInfo", "0101");
    store->Flush();
    // An overwrite, a new key and a deletion, none of them flushed. The store is destroyed with
    // them pending, so this also shows that destruction does not save.
    store->SetInt("room.solved", 5);
    store->SetInt("unsaved", 2);
    store->DeleteKey("EventInfo");
    EXPECT_TRUE(store->HasUnflushedChanges());
  }
  auto store = OpenCleanly(file);
  EXPECT_EQ(store->GetInt("room.solved"), 1);
  EXPECT_EQ(store->GetString("EventInfo"), "0101");
  EXPECT_FALSE(store->HasKey("unsaved"));
  EXPECT_FALSE(store->HasUnflushedChanges());
}

TEST(SqliteStore, FlushWritesOneRowPerKeyAndNothingBefore) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  auto store = OpenCleanly(file);
  store->SetInt("a", 1);
  store->SetFloat("b", 1.5f);
  store->SetString("c", "x");
  EXPECT_TRUE(RawRows(file).empty());
  store->Flush();
  // The key changes from int to text but keeps its single row, whose type goes from 1 to 3. With b
  // deleted and c untouched, a:3 and c:3 remain.
  store->SetString("a", "text now");
  store->DeleteKey("b");
  store->Flush();
  EXPECT_EQ(RawRows(file), (std::vector<std::string>{"a:3", "c:3"}));
  EXPECT_FALSE(store->HasUnflushedChanges());
}

TEST(SqliteStore, AFailedFlushWritesNothingAndKeepsTheChangesForTheNextOne) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  auto store = OpenCleanly(file);
  store->SetInt("saved.before", 1);
  store->Flush();
  // Makes the second of three writes fail, after the first has gone into the transaction.
  RunRaw(file,
         "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'm' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  store->SetInt("a", 1);
  store->SetInt("m", 2);
  store->SetInt("z", 3);
  // A pending deletion has to share the fate of the writes: saved.before must still be in the file
  // after the failure, and gone after the flush that succeeds.
  store->DeleteKey("saved.before");
  // RAISE(ABORT) undoes only the statement that hit the trigger and leaves the transaction open.
  // That a:1 is missing below therefore shows that the earlier write was rolled back too.
  EXPECT_THROW(store->Flush(), std::runtime_error);
  EXPECT_EQ(RawRows(file), (std::vector<std::string>{"saved.before:1"}));
  EXPECT_TRUE(store->HasUnflushedChanges());
  EXPECT_EQ(store->GetInt("m"), 2);

  RunRaw(file, "DROP TRIGGER refuse;");
  // Nothing is set again before this call, so the three rows can only come from the changes kept
  // by the failed one.
  store->Flush();
  EXPECT_EQ(RawRows(file), (std::vector<std::string>{"a:1", "m:1", "z:1"}));
  EXPECT_FALSE(store->HasUnflushedChanges());
}

TEST(SqliteStore, CreatesMissingFolders) {
  ScratchDirectory scratch;
  const auto file = scratch / "deep" / "er" / "save.db";
  // The store is a temporary that ends with this statement and is never flushed, so it is opening
  // that must create the folders and the file.
  OpenCleanly(file)->SetInt("x", 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(SqliteStore, AnEmptyFileIsAnEmptyStore) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  // Leaves a file of zero bytes, which SQLite takes for a new database and not for a damaged one.
  std::ofstream(file).close();
  auto store = OpenCleanly(file);
  EXPECT_TRUE(store->Keys().empty());
  store->SetInt("x", 4);
  store->Flush();
  EXPECT_EQ(RawRows(file), (std::vector<std::string>{"x:1"}));
}

// Deleting the save file by hand resets the game, even when its log is left behind.
TEST(SqliteStore, ALogLeftWithoutItsDatabaseIsNotReplayed) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  const auto log = scratch / "save.db-wal";
  const auto keptLog = scratch / "kept-wal";
  {
    auto store = OpenCleanly(file);
    store->SetString("old.progress", "1111");
    store->Flush();
    // While the store is open its last commit is still only in the log.
    std::filesystem::copy_file(log, keptLog);
  }
  // Closing the last connection normally deletes the log, which is why a copy was kept under
  // another name. It takes the log's name only now, when the store is closed and the database
  // gone.
  std::filesystem::remove(file);
  std::filesystem::rename(keptLog, log);
  auto store = OpenCleanly(file);
  EXPECT_TRUE(store->Keys().empty());
}

TEST(SqliteStore, ThrowsWhenNoStoreCanBeMade) {
  ScratchDirectory scratch;
  std::ofstream(scratch / "plain-file") << "x";
  // A folder in the place of the file is no damaged store, and must not be moved aside.
  EXPECT_THROW(SqliteStore::Open(scratch.path()), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path()));
  // A plain file stands where a folder is needed, so the missing folders cannot be created either.
  EXPECT_THROW(SqliteStore::Open(scratch / "plain-file" / "save.db"), std::runtime_error);
  EXPECT_THROW(SqliteStore::Open(""), std::runtime_error);
}

TEST(SqliteStore, DefaultPathFollowsTheDataHomeConvention) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  // An absolute XDG_DATA_HOME wins, even without a home. An empty or relative one is passed over
  // for .local/share under the home, so "relative/data" with "/home/p" gives
  // /home/p/.local/share/Room/save.db. With neither, the file goes into the working directory with
  // the name Room in front.
  const Case cases[] = {
      {"/data", "/home/p", "/data/Room/save.db"},
      {"", "/home/p", "/home/p/.local/share/Room/save.db"},
      {"relative/data", "/home/p", "/home/p/.local/share/Room/save.db"},
      {"/data", "", "/data/Room/save.db"},
      {"", "", "./Room-save.db"},
  };
  for (const Case& c : cases) {
    // Both variables are passed as arguments, so the cases run without changing the environment of
    // the test process.
    EXPECT_EQ(SqliteStore::DefaultPathFor("Room", c.xdgDataHome, c.home),
              std::filesystem::path(c.expected))
        << "XDG_DATA_HOME=" << c.xdgDataHome << " HOME=" << c.home;
  }
}

}  // namespace
}  // namespace backends
