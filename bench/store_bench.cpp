#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "backends/sqlite/SqliteStore.h"

namespace {

// A fresh temporary folder, removed with its files afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A store in a fresh temporary folder.
class BenchStore {
 public:
  BenchStore() : store_(backends::SqliteStore::Open(folder_.path() / "save.db").store) {}

  backends::SqliteStore& store() { return *store_; }

 private:
  BenchFolder folder_;
  std::unique_ptr<backends::SqliteStore> store_;
};

// The next value of the 100 event flags: a different one each time, as in play, so that every
// flush really writes.
void FlipOne(std::string& flags, std::size_t& flip) {
  char& flag = flags[flip++ % flags.size()];
  flag = flag == '0' ? '1' : '0';
}

void Check(int result, int expected, const char* doing) {
  if (result != expected) throw std::runtime_error(std::string("raw SQLite: cannot ") + doing);
}

// What the game does on every change of progress: rewrite the 100 event flags and flush.
void BM_SetEventInfoAndFlush(benchmark::State& state) {
  BenchStore bench;
  std::string flags(100, '0');
  std::size_t flip = 0;
  for (auto _ : state) {
    FlipOne(flags, flip);
    bench.store().SetString("EventInfo", flags);
    bench.store().Flush();
  }
}
BENCHMARK(BM_SetEventInfoAndFlush)->Repetitions(10)->ReportAggregatesOnly(true);

// The same write and commit on SQLite alone, with the store's table, settings and statements:
// the floor under the store's flush, so that the two figures of one run give its overhead.
void BM_RawSqliteSetEventInfoAndCommit(benchmark::State& state) {
  BenchFolder folder;
  sqlite3* db = nullptr;
  Check(sqlite3_open((folder.path() / "save.db").c_str(), &db), SQLITE_OK, "open");
  Check(sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                     "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                     "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID",
                     nullptr, nullptr, nullptr),
        SQLITE_OK, "set up");
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* commit = nullptr;
  Check(sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr), SQLITE_OK, "prepare");
  Check(sqlite3_prepare_v2(
            db, "INSERT OR REPLACE INTO kv(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)",
            -1, &upsert, nullptr),
        SQLITE_OK, "prepare");
  Check(sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr), SQLITE_OK, "prepare");

  std::string flags(100, '0');
  std::size_t flip = 0;
  for (auto _ : state) {
    FlipOne(flags, flip);
    Check(sqlite3_step(begin), SQLITE_DONE, "begin");
    sqlite3_reset(begin);
    sqlite3_bind_text(upsert, 1, "EventInfo", -1, SQLITE_STATIC);
    sqlite3_bind_int64(upsert, 2, 3);
    sqlite3_bind_text(upsert, 5, flags.data(), static_cast<int>(flags.size()), SQLITE_STATIC);
    Check(sqlite3_step(upsert), SQLITE_DONE, "write");
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    Check(sqlite3_step(commit), SQLITE_DONE, "commit");
    sqlite3_reset(commit);
  }
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteSetEventInfoAndCommit)->Repetitions(10)->ReportAggregatesOnly(true);

// Reads as the game does them every frame, from a store holding a few hundred saved keys and a
// few pending ones.
void BM_GetInt(benchmark::State& state) {
  BenchStore bench;
  for (int i = 0; i < 500; ++i) bench.store().SetInt("progress.item." + std::to_string(i), i);
  bench.store().Flush();
  for (int i = 0; i < 10; ++i) bench.store().SetInt("settings.option." + std::to_string(i), i);
  const std::string key = "progress.item.250";
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetInt(key));
}
BENCHMARK(BM_GetInt)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
