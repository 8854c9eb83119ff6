#include "backends/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/services/UserDataFolder.h"

#include "backends/sqlite/DamagedStoreFile.h"

namespace backends {

using engine::StoredValue;

namespace {

// The type column of table kv.
constexpr std::int64_t kIntType = 1;
constexpr std::int64_t kFloatType = 2;
constexpr std::int64_t kStringType = 3;

// How long to wait for another process holding the file before giving up.
constexpr int kBusyTimeoutMs = 2000;

constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
// Rows of kv this version could not read, as they were, with the time they were moved here.
constexpr std::string_view kCreateUnreadableTable =
    "CREATE TABLE IF NOT EXISTS kv_unreadable(key, type, ival, fval, sval, set_aside TEXT)";

void CloseDatabase(sqlite3* db) {
  sqlite3_close_v2(db);
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A "file:" URI naming `path`, every byte but the unreserved ones and '/' percent-encoded, so
// that no character of the name can be taken for a URI parameter.
std::string FileUri(const std::filesystem::path& path) {
  const std::string absolute = Utf8(std::filesystem::absolute(path));
  std::string uri = "file:";
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : absolute) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved || c == '/') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    }
  }
  return uri;
}

std::string Lowercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::tm LocalTimeNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local;
}

// SQLite turns a NaN into NULL and saves a REAL of integral value as an integer, which drops the
// sign of -0. Those two are saved as their bit pattern in ival instead.
bool RealKeepsExactly(float value) {
  return !std::isnan(value) && !(value == 0.0f && std::signbit(value));
}

// Reads the value of one row of kv (columns key, type, ival, fval, sval); nullopt when the row
// does not hold a value of its type, which only a damaged or foreign file does.
std::optional<StoredValue> ReadValue(const SqliteStatement& row) {
  switch (row.ColumnInt64(1)) {
    case kIntType: {
      if (row.ColumnType(2) != SQLITE_INTEGER) return std::nullopt;
      const std::int64_t value = row.ColumnInt64(2);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return std::optional<StoredValue>(std::in_place, std::in_place_type<int>,
                                        static_cast<int>(value));
    }
    case kFloatType: {
      const int columnType = row.ColumnType(3);
      if (columnType == SQLITE_NULL) {
        // A float that REAL cannot hold, saved as its bit pattern (see WriteChange).
        if (row.ColumnType(2) != SQLITE_INTEGER) return std::nullopt;
        const std::int64_t bits = row.ColumnInt64(2);
        if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return std::optional<StoredValue>(std::in_place, std::in_place_type<float>,
                                          std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
      }
      if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) return std::nullopt;
      const double value = row.ColumnDouble(3);
      if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
      return std::optional<StoredValue>(std::in_place, std::in_place_type<float>,
                                        static_cast<float>(value));
    }
    case kStringType:
      if (row.ColumnType(4) != SQLITE_TEXT) return std::nullopt;
      return std::optional<StoredValue>(std::in_place, std::in_place_type<std::string>,
                                        row.ColumnText(4));
    default:
      return std::nullopt;
  }
}

}  // namespace

SqliteStore::OpenResult SqliteStore::Open(const std::filesystem::path& file) {
  if (file.empty()) throw std::runtime_error("cannot open a store without a file name");
  std::error_code error;
  if (const std::filesystem::path parent = file.parent_path(); !parent.empty()) {
    std::filesystem::create_directories(parent, error);
    if (error) {
      throw std::runtime_error("cannot create the folder " + parent.string() + " for store " +
                               file.string() + ": " + error.message());
    }
  }

  if (std::filesystem::exists(file, error)) {
    if (auto store = Connect(file, Access::Existing)) {
      std::string notice = store->UnreadableNotice();
      return {std::move(store), std::move(notice)};
    }
    const std::filesystem::path setAside = SetAsideDamagedStore(file, LocalTimeNow());
    auto fresh = Connect(file, Access::Create);
    if (!fresh) throw std::runtime_error("store " + file.string() + " cannot be created afresh");
    return {std::move(fresh), "store " + file.string() + " was damaged and has been set aside as " +
                                  setAside.string() + "; starting with an empty store"};
  }

  auto fresh = Connect(file, Access::Create);
  if (!fresh) throw std::runtime_error("store " + file.string() + " cannot be created");
  return {std::move(fresh), {}};
}

std::string SqliteStore::UnreadableNotice() const {
  if (unreadableRows_ == 0) return {};
  std::string notice = "store " + path_.string() + ": " + std::to_string(unreadableRows_) +
                       (unreadableRows_ == 1 ? " saved value" : " saved values") +
                       " could not be read (perhaps written by a newer version)";
  notice += unreadableSetAside_ ? " and were set aside in table kv_unreadable"
                                : " and are left as they are";
  return notice + "; every other value was kept";
}

std::filesystem::path SqliteStore::DefaultPath(std::string_view appName) {
  const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return DefaultPathFor(appName, xdgDataHome ? xdgDataHome : "", home ? home : "");
}

std::filesystem::path SqliteStore::DefaultPathFor(std::string_view appName,
                                                  std::string_view xdgDataHome,
                                                  std::string_view home) {
  const std::filesystem::path folder = engine::UserDataFolderFor(appName, xdgDataHome, home);
  if (!folder.empty()) return folder / "save.db";
  return std::filesystem::path(".") / (std::string(appName) + "-save.db");
}

SqliteStore::SqliteStore(std::filesystem::path path, Database db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqliteStore::~SqliteStore() = default;

std::map<std::string, StoredValue, std::less<>> SqliteStore::ReadValues(
    const std::filesystem::path& file, int& unreadableRows) {
  unreadableRows = 0;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  std::unique_ptr<SqliteStore> store;
  try {
    store = Connect(file, Access::ReadOnly);
  } catch (const std::runtime_error&) {
    // A logged file cannot be read where its shared-memory companion cannot be made (a read-only
    // folder). Read as unchanging it can: that takes no lock and no companion, and only misses
    // commits still in a log that a crash left behind.
    store = Connect(file, Access::Unchanging);
  }
  if (!store) throw std::runtime_error("store " + file.string() + " is damaged");
  unreadableRows = store->unreadableRows_;
  return std::move(store->committed_);
}

std::unique_ptr<SqliteStore> SqliteStore::Connect(const std::filesystem::path& file,
                                                  Access access) {
  sqlite3* raw = nullptr;
  const bool readOnly = access == Access::ReadOnly || access == Access::Unchanging;
  const int flags = readOnly                   ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                    : access == Access::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                               : SQLITE_OPEN_READWRITE;
  const std::string name =
      access == Access::Unchanging ? FileUri(file) + "?immutable=1" : Utf8(file);
  const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  // Owned from here on: sqlite3_open_v2 hands out a handle even when it fails.
  std::unique_ptr<SqliteStore> store(new SqliteStore(file, Database(raw, &CloseDatabase)));
  if (raw == nullptr) store->Fail("open", SQLITE_NOMEM);
  if (!store->Proceed(opened, "open")) return nullptr;

  bool tableExists = false;
  if (!store->CheckIntegrity(!readOnly) || !store->CheckSchema(tableExists)) return nullptr;
  if (tableExists && !store->LoadRows()) return nullptr;
  if (readOnly) return store;
  if (!store->PrepareForWriting()) return nullptr;
  store->SetAsideUnreadableRows();
  return store;
}

bool SqliteStore::CheckIntegrity(bool forWriting) {
  sqlite3* db = db_.get();
  // Until the file is known to be good, closing must not fold the log into it: a damaged file
  // is set aside exactly as it was found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  SqliteStatement check(db, "PRAGMA quick_check");
  if (!Proceed(check.status(), "check")) return false;
  const int stepped = check.Step();
  if (!Proceed(stepped, "check")) return false;
  if (stepped != SQLITE_ROW || check.ColumnText(0) != "ok") return false;

  if (forWriting && sqlite3_db_readonly(db, "main") == 1) {
    throw std::runtime_error("store " + path_.string() + " is read-only");
  }
  return true;
}

bool SqliteStore::CheckSchema(bool& tableExists) {
  sqlite3* db = db_.get();
  SqliteStatement kind(db, "SELECT type FROM sqlite_master WHERE name = 'kv' COLLATE NOCASE");
  if (!Proceed(kind.status(), "read the schema")) return false;
  int stepped = kind.Step();
  if (!Proceed(stepped, "read the schema")) return false;
  tableExists = stepped == SQLITE_ROW;
  if (!tableExists) {
    // A database of some other program is not ours to write into: it is a usable store only
    // while it holds nothing at all.
    SqliteStatement other(db, "SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite%'");
    if (!Proceed(other.status(), "read the schema")) return false;
    stepped = other.Step();
    if (!Proceed(stepped, "read the schema")) return false;
    return stepped == SQLITE_ROW && other.ColumnInt64(0) == 0;
  }
  if (kind.ColumnText(0) != "table") return false;

  // Column name -> (declared type, part of the primary key).
  const std::map<std::string, std::pair<std::string_view, bool>> expected = {
      {"key", {"text", true}},   {"type", {"integer", false}}, {"ival", {"integer", false}},
      {"fval", {"real", false}}, {"sval", {"text", false}},
  };
  SqliteStatement columns(db, "PRAGMA table_info(kv)");
  if (!Proceed(columns.status(), "read the schema")) return false;
  std::size_t matching = 0;
  while ((stepped = columns.Step()) == SQLITE_ROW) {
    auto column = expected.find(Lowercase(columns.ColumnText(1)));
    if (column == expected.end()) return false;
    const auto [type, inKey] = column->second;
    if (Lowercase(columns.ColumnText(2)) != type || (columns.ColumnInt64(5) != 0) != inKey) {
      return false;
    }
    ++matching;
  }
  if (!Proceed(stepped, "read the schema")) return false;
  return matching == expected.size();
}

bool SqliteStore::LoadRows() {
  SqliteStatement rows(db_.get(), "SELECT key, type, ival, fval, sval FROM kv");
  if (!Proceed(rows.status(), "read")) return false;
  int stepped = 0;
  while ((stepped = rows.Step()) == SQLITE_ROW) {
    // A row this version cannot read (a type it does not know, a value out of its range, as a
    // newer version may write) costs that one value, not the rest of the save.
    std::optional<StoredValue> value;
    if (rows.ColumnType(0) == SQLITE_TEXT && rows.ColumnType(1) == SQLITE_INTEGER) {
      value = ReadValue(rows);
    }
    if (!value) {
      ++unreadableRows_;
      continue;
    }
    committed_.emplace(std::string(rows.ColumnText(0)), std::move(*value));
  }
  return Proceed(stepped, "read");
}

void SqliteStore::SetAsideUnreadableRows() {
  if (unreadableRows_ == 0) return;
  // Moved in one transaction to a table of their own, where nothing reads them but a person can
  // still find them; the game writes their keys afresh if it needs them.
  if (Exec("BEGIN IMMEDIATE") != SQLITE_OK) return;
  const std::string copy = std::string(kCreateUnreadableTable) +
                           "; INSERT INTO kv_unreadable(key, type, ival, fval, sval, set_aside) "
                           "SELECT key, type, ival, fval, sval, datetime('now') FROM kv "
                           "WHERE key NOT IN (SELECT key FROM kept_keys)";
  int result = Exec("CREATE TEMP TABLE kept_keys(key TEXT PRIMARY KEY) WITHOUT ROWID");
  {
    SqliteStatement keep(db_.get(), "INSERT INTO kept_keys(key) VALUES(?1)");
    if (result == SQLITE_OK) result = keep.status();
    for (auto it = committed_.begin(); result == SQLITE_OK && it != committed_.end(); ++it) {
      result = keep.BindText(1, it->first);
      if (result == SQLITE_OK && keep.Step() != SQLITE_DONE) result = SQLITE_ERROR;
      keep.Reset();
    }
  }
  if (result == SQLITE_OK) result = Exec(copy);
  if (result == SQLITE_OK) {
    result = Exec("DELETE FROM kv WHERE key NOT IN (SELECT key FROM kept_keys)");
  }
  if (result == SQLITE_OK) result = Exec("COMMIT");
  if (result != SQLITE_OK) RollBack();
  Exec("DROP TABLE IF EXISTS temp.kept_keys");
  unreadableSetAside_ = result == SQLITE_OK;
}

bool SqliteStore::LeaveFailedLog() {
  // The switch to the log may have marked the file as logged before the log's shared memory
  // failed; then even reading needs the log. In exclusive locking mode the log keeps its index
  // in the process's own memory, which is enough to fold it back and return to the journal.
  if (Exec("PRAGMA locking_mode=EXCLUSIVE") != SQLITE_OK) return false;
  const bool left = TryJournalMode("DELETE");
  // Other processes may read the file again from the next access on.
  return Exec("PRAGMA locking_mode=NORMAL") == SQLITE_OK && left;
}

int SqliteStore::Exec(const std::string& sql) {
  return sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

std::string SqliteStore::QueryText(std::string_view sql) {
  SqliteStatement statement(db_.get(), sql);
  if (statement.status() != SQLITE_OK || statement.Step() != SQLITE_ROW) return {};
  return Lowercase(statement.ColumnText(0));
}

bool SqliteStore::TryJournalMode(std::string_view mode) {
  // The pragma answers with the mode in force: a file system or build that cannot keep a
  // write-ahead log answers with the old mode instead of failing.
  if (QueryText("PRAGMA journal_mode=" + std::string(mode)) != Lowercase(mode)) return false;
  // Only a real write shows that the log or journal can be made beside the file: rewrite the
  // header's version field with the value it already has.
  const std::string version = QueryText("PRAGMA user_version");
  if (version.empty()) return false;
  if (Exec("BEGIN IMMEDIATE; PRAGMA user_version=" + std::to_string(std::stoll(version)) +
           "; COMMIT") == SQLITE_OK) {
    journalMode_ = Lowercase(mode);
    return true;
  }
  if (sqlite3_get_autocommit(db_.get()) == 0) Exec("ROLLBACK");
  return false;
}

bool SqliteStore::PrepareForWriting() {
  // With the log, a commit appends to one file; NORMAL syncs only at checkpoints, which keeps a
  // flush cheap and still never corrupts the database (a power cut may only lose the last few).
  // Where no log can be kept (a file system without shared memory, say), the rollback journal
  // with full syncs is as safe, only slower.
  if (TryJournalMode("WAL")) {
    if (!Run("PRAGMA synchronous=NORMAL", "set the sync mode")) return false;
  } else if (TryJournalMode("DELETE") || LeaveFailedLog()) {
    if (!Run("PRAGMA synchronous=FULL", "set the sync mode")) return false;
  } else {
    Fail("find a journal mode that can write", sqlite3_errcode(db_.get()));
  }
  if (!Run(kCreateTable, "create table kv")) return false;
  sqlite3* db = db_.get();
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  upsert_ = SqliteStatement(
      db, "INSERT OR REPLACE INTO kv(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)");
  erase_ = SqliteStatement(db, "DELETE FROM kv WHERE key = ?1");
  begin_ = SqliteStatement(db, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db, "COMMIT");
  rollback_ = SqliteStatement(db, "ROLLBACK");
  for (const SqliteStatement* statement : {&upsert_, &erase_, &begin_, &commit_, &rollback_}) {
    if (!Proceed(statement->status(), "prepare for writing")) return false;
  }
  return true;
}

bool SqliteStore::Run(std::string_view sql, std::string_view doing) {
  SqliteStatement statement(db_.get(), sql);
  if (!Proceed(statement.status(), doing)) return false;
  int stepped = 0;
  while ((stepped = statement.Step()) == SQLITE_ROW) {
  }
  return Proceed(stepped, doing);
}

bool SqliteStore::Proceed(int resultCode, std::string_view doing) const {
  if (resultCode == SQLITE_OK || resultCode == SQLITE_ROW || resultCode == SQLITE_DONE) return true;
  const int primary = resultCode & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return false;
  Fail(doing, resultCode);
}

std::string SqliteStore::FailureMessage(std::string_view doing, int resultCode) const {
  std::string detail = sqlite3_errstr(resultCode);
  if (db_) {
    const char* message = sqlite3_errmsg(db_.get());
    if (message != nullptr && detail != message) detail += std::string(" (") + message + ")";
  }
  return "store " + path_.string() + ": cannot " + std::string(doing) + ": " + detail;
}

void SqliteStore::Fail(std::string_view doing, int resultCode) const {
  throw std::runtime_error(FailureMessage(doing, resultCode));
}

bool SqliteStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
  return engine::IntOr(Find(key), defaultValue);
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
  return engine::FloatOr(Find(key), defaultValue);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return engine::StringOr(Find(key), defaultValue);
}

void SqliteStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void SqliteStore::DeleteKey(std::string_view key) {
  if (committed_.find(key) != committed_.end()) {
    Set(key, std::nullopt);
  } else if (auto it = pending_.find(key); it != pending_.end()) {
    // Never written to the file: forgetting the pending value is the whole deletion.
    pending_.erase(it);
  }
}

void SqliteStore::Flush() {
  if (pending_.empty()) return;
  int stepped = begin_.Step();
  begin_.Reset();
  if (stepped != SQLITE_DONE) Fail("start saving", stepped);
  for (const auto& [key, change] : pending_) {
    stepped = WriteChange(key, change);
    if (stepped != SQLITE_DONE) break;
  }
  if (stepped == SQLITE_DONE) {
    stepped = commit_.Step();
    commit_.Reset();
  }
  if (stepped != SQLITE_DONE) {
    // Keep the message of the failure itself, not that of the rollback.
    const std::string message = FailureMessage("save", stepped);
    RollBack();
    throw std::runtime_error(message);
  }

  for (auto it = pending_.begin(); it != pending_.end();) {
    auto change = pending_.extract(it++);
    if (change.mapped()) {
      committed_.insert_or_assign(std::move(change.key()), std::move(*change.mapped()));
    } else {
      committed_.erase(change.key());
    }
  }
}

std::vector<std::string> SqliteStore::Keys() const {
  // Both maps are sorted: merge them, the pending change winning where both have a key.
  std::vector<std::string> keys;
  keys.reserve(committed_.size() + pending_.size());
  auto stored = committed_.begin();
  auto change = pending_.begin();
  while (stored != committed_.end() || change != pending_.end()) {
    if (change == pending_.end() || (stored != committed_.end() && stored->first < change->first)) {
      keys.push_back(stored->first);
      ++stored;
      continue;
    }
    if (stored != committed_.end() && stored->first == change->first) ++stored;
    if (change->second) keys.push_back(change->first);
    ++change;
  }
  return keys;
}

int SqliteStore::WriteChange(const std::string& key, const PendingChange& change) {
  SqliteStatement& statement = change ? upsert_ : erase_;
  int bound = statement.BindText(1, key);
  if (change) {
    const auto bind = [&bound](int result) {
      if (bound == SQLITE_OK) bound = result;
    };
    // The other value columns stay NULL.
    if (const int* value = std::get_if<int>(&*change)) {
      bind(statement.BindInt64(2, kIntType));
      bind(statement.BindInt64(3, *value));
    } else if (const float* value = std::get_if<float>(&*change)) {
      bind(statement.BindInt64(2, kFloatType));
      if (RealKeepsExactly(*value)) {
        // Every float is exactly a double, so it comes back bit for bit.
        bind(statement.BindDouble(4, static_cast<double>(*value)));
      } else {
        bind(statement.BindInt64(3, std::bit_cast<std::uint32_t>(*value)));
      }
    } else {
      bind(statement.BindInt64(2, kStringType));
      bind(statement.BindText(5, std::get<std::string>(*change)));
    }
  }
  const int stepped = bound == SQLITE_OK ? statement.Step() : bound;
  statement.Reset();
  return stepped;
}

void SqliteStore::RollBack() {
  // Some failures end the transaction by themselves.
  if (sqlite3_get_autocommit(db_.get()) != 0) return;
  rollback_.Step();
  rollback_.Reset();
}

const StoredValue* SqliteStore::Find(std::string_view key) const {
  if (auto change = pending_.find(key); change != pending_.end()) {
    return change->second ? &*change->second : nullptr;
  }
  auto stored = committed_.find(key);
  return stored == committed_.end() ? nullptr : &stored->second;
}

void SqliteStore::Set(std::string_view key, PendingChange change) {
  if (auto it = pending_.find(key); it != pending_.end()) {
    it->second = std::move(change);
  } else {
    pending_.emplace(std::string(key), std::move(change));
  }
}

}  // namespace backends
