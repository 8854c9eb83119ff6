/*
 * Makes save files that SqliteStore cannot use as they stand, and checks that opening them loses
 * nothing. In the parameterised test a Damage case writes the file, and Open must move it aside
 * byte for byte, with its log if it has one, and start an empty store that works. Further tests
 * cover single unreadable rows, which move to a side table while the rest stay, and damage that
 * happens twice. RunRaw and RawRows use SQLite connections of their own, so that what they write
 * and see does not pass through the store under test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "backends/sqlite/SqliteStore.h"
#include "tests/engine/store/ScratchDirectory.h"

namespace backends {
namespace {

using engine::testing_support::ScratchDirectory;

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes it, so
// the bytes are in the file on return.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The standard fixes the sequence of mt19937 for a given seed, so a case gets the same bytes on
// every run, and different seeds tell two files apart.
std::string Garbage(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Runs SQL on the file with a connection of its own. With `leaveLog` the connection ends as if
// its process had died: the last commits stay in the write-ahead log, beside the file.
void RunRaw(const std::filesystem::path& file, const std::string& sql, bool leaveLog = false) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // By default the last connection to close copies the log into the database and deletes it; this
  // setting turns that off, so the log file remains.
  if (leaveLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The values alone are 400 * 100 = 40,000 bytes, many times SQLite's default page of 4096, so
// cutting such a file in half takes away whole pages of content.
void FillRealStore(const std::filesystem::path& file) {
  auto store = SqliteStore::Open(file).store;
  for (int i = 0; i < 400; ++i) store->SetString("key." + std::to_string(i), std::string(100, 'v'));
  store->Flush();
}

struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path& file)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

class SqliteStoreDamage : public testing::TestWithParam<Damage> {
 protected:
  // Must stay declared before file_, whose initialiser uses it: members are initialised in the
  // order of their declaration.
  ScratchDirectory scratch_;
  std::filesystem::path file_ = scratch_ / "save.db";
};

TEST_P(SqliteStoreDamage, SetsTheFileAsideAndStartsEmpty) {
  GetParam().make(file_);
  // File and log are read before Open, since afterwards they are expected under other names.
  const std::string original = ReadBytes(file_);
  const auto log = scratch_ / "save.db-wal";
  const bool hadLog = std::filesystem::exists(log);
  const std::string originalLog = hadLog ? ReadBytes(log) : "";

  auto opened = SqliteStore::Open(file_);

  const std::regex notice(
      "store (.*) was damaged and has been set aside as (.*\\.damaged-"
      "[0-9]{8}-[0-9]{6}); starting with an empty store");
  // The matches point into opened.notice rather than copy it, so the notice must not change while
  // parts is in use. Group 1 is the path of the store, group 2 the path of the copy.
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(opened.notice, parts, notice)) << opened.notice;
  EXPECT_EQ(parts[1].str(), file_.string());
  const std::filesystem::path setAside = parts[2].str();
  EXPECT_EQ(setAside.parent_path(), file_.parent_path());
  EXPECT_EQ(ReadBytes(setAside), original);
  if (hadLog) {
    // SQLite looks for a log under the database's name plus "-wal". The log has to take the new
    // name as well, or commits held only there would be lost to the copy.
    EXPECT_EQ(ReadBytes(setAside.string() + "-wal"), originalLog);
  }

  ASSERT_NE(opened.store, nullptr);
  EXPECT_TRUE(opened.store->Keys().empty());
  opened.store->SetInt("fresh", 1);
  opened.store->Flush();
  // Ends the first store before the file is opened again, so the key found below must have come
  // from the file.
  opened.store.reset();
  auto reopened = SqliteStore::Open(file_);
  EXPECT_EQ(reopened.notice, "");
  EXPECT_EQ(reopened.store->Keys(), std::vector<std::string>{"fresh"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreDamage,
    testing::Values(
        Damage{"GarbageBytes", [](const auto& file) { WriteBytes(file, Garbage(8192, 1)); }},
        Damage{"ShortGarbage", [](const auto& file) { WriteBytes(file, "not a database"); }},
        Damage{"GarbageWithLog",
               [](const auto& file) {
                 // File and log get different seeds, so that a mix-up of the two copies would show
                 // in the comparison.
                 WriteBytes(file, Garbage(4096, 2));
                 WriteBytes(file.string() + "-wal", Garbage(4096, 3));
               }},
        Damage{"TruncatedDatabase",
               [](const auto& file) {
                 FillRealStore(file);
                 std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
               }},
        Damage{"OtherKvSchema",
               [](const auto& file) {
                 // From here on the files are valid databases, and only their schema shows that
                 // they do not belong to the store.
                 RunRaw(file,
                        "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT);"
                        "INSERT INTO kv VALUES('a', 'b');");
               }},
        Damage{"OtherKvSchemaWithLog",
               [](const auto& file) {
                 // The table and its row are committed to the log, and the last argument keeps
                 // them there. The database file alone does not show the foreign table.
                 RunRaw(file,
                        "PRAGMA journal_mode=WAL; CREATE TABLE kv(key TEXT PRIMARY KEY, n INT);"
                        "INSERT INTO kv VALUES('a', 1);",
                        true);
               }},
        Damage{"AnotherProgramsTablesWithoutKv",
               [](const auto& file) {
                 RunRaw(file,
                        "CREATE TABLE scores(name TEXT, points INTEGER);"
                        "INSERT INTO scores VALUES('someone', 12);");
               }},
        Damage{"KvWithAnExtraColumn",
               [](const auto& file) {
                 // All five expected columns are present, so a check that merely looks for them
                 // would accept this table; the extra one must count as well.
                 RunRaw(file,
                        "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, "
                        "fval REAL, sval TEXT, note TEXT);");
               }},
        Damage{"KvMissingAColumn",
               [](const auto& file) {
                 RunRaw(file,
                        "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, "
                        "fval REAL);");
               }},
        Damage{"KvIsAView",
               [](const auto& file) {
                 // The view offers the same five column names as a real kv, so the names alone
                 // cannot tell it from a table.
                 RunRaw(file,
                        "CREATE TABLE t(key TEXT, type INTEGER, ival INTEGER, fval REAL, "
                        "sval TEXT); CREATE VIEW kv AS SELECT * FROM t;");
               }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// The rows of a table as "key|type|ival|fval|sval", read straight from the file.
std::vector<std::string> RawRows(const std::filesystem::path& file, const std::string& table) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // quote() writes each value as an SQL literal, which keeps its type visible: text 'yes' against
  // integer 1, or X'00FF' for a blob. It also turns NULL into the word NULL, where a bare NULL
  // would make the whole joined row NULL. The rows sort by this text, so the blob key, starting
  // with X, comes after those starting with a quote.
  const std::string sql =
      "SELECT quote(key) || '|' || quote(type) || '|' || quote(ival) || '|' || quote(fval) || "
      "'|' || quote(sval) FROM " +
      table + " ORDER BY 1";
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

TEST(SqliteStoreUnreadableRows, AreSetAsideOnceAndEveryReadableValueIsKept) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  RunRaw(file, ReadBytes(std::filesystem::path(ESCAPE_TEST_FIXTURES) / "store/newer-version.sql"));
  // Each row fails in its own way: 4294967296 is 2^32 and too large for a 32-bit int, 'yes' is no
  // type number, 4 is a type beyond 1 to 3, Name is text without a value, 1.0e+300 exceeds a
  // float, and the last key is a blob.
  const std::vector<std::string> unreadable = {
      "'Coins'|1|4294967296|NULL|NULL",  "'Flag'|'yes'|1|NULL|NULL",
      "'Inventory'|4|NULL|NULL|'[1,2]'", "'Name'|3|NULL|NULL|NULL",
      "'Zoom'|2|NULL|1.0e+300|NULL",     "X'00FF'|1|1|NULL|NULL",
  };

  {
    auto opened = SqliteStore::Open(file);
    EXPECT_EQ(opened.notice, "store " + file.string() +
                                 ": 6 saved values could not be read (perhaps written by a newer "
                                 "version) and were set aside in table kv_unreadable; every "
                                 "other value was kept");
    auto& store = *opened.store;
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Count", "EventInfo", "Volume"}));
    EXPECT_EQ(store.GetInt("Count"), 7);
    EXPECT_EQ(store.GetString("EventInfo"), "0110");
    // 0.5 has an exact binary form, so plain equality holds after the trip through the file's REAL
    // column.
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    // A key set aside can be written afresh by this version.
    store.SetInt("Coins", 12);
    store.Flush();
  }

  // Coins is now in both tables: the old 4294967296 stays here untouched, while kv holds the 12
  // written afterwards.
  EXPECT_EQ(RawRows(file, "kv_unreadable"), unreadable);
  EXPECT_EQ(
      RawRows(file, "kv"),
      (std::vector<std::string>{"'Coins'|1|12|NULL|NULL", "'Count'|1|7|NULL|NULL",
                                "'EventInfo'|3|NULL|NULL|'0110'", "'Volume'|2|NULL|0.5|NULL"}));

  // Said once: the next start finds nothing left to report.
  auto reopened = SqliteStore::Open(file);
  EXPECT_EQ(reopened.notice, "");
  EXPECT_EQ(reopened.store->Keys(),
            (std::vector<std::string>{"Coins", "Count", "EventInfo", "Volume"}));
}

TEST(SqliteStoreDamageRepeated, NeverOverwritesAnEarlierCopy) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  WriteBytes(file, Garbage(4096, 4));
  EXPECT_NE(SqliteStore::Open(file).notice, "");
  WriteBytes(file, Garbage(4096, 5));
  EXPECT_NE(SqliteStore::Open(file).notice, "");

  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
    // Only the start of the name is compared, so a copy still counts if something was added after
    // the digits to keep it apart from an earlier one.
    if (entry.path().filename().string().starts_with("save.db.damaged-")) {
      copies.push_back(ReadBytes(entry.path()));
    }
  }
  ASSERT_EQ(copies.size(), 2u);
  // The iterator gives no fixed order, so the copies are compared with each other and not with a
  // given seed. Equal contents would mean that one of the two damaged files was lost.
  EXPECT_NE(copies[0], copies[1]);
}

}  // namespace
}  // namespace backends
