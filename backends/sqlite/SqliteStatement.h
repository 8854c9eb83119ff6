#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backends {

// A prepared SQLite statement that finalizes itself. Values are only ever bound as parameters;
// the SQL text is fixed by the caller. Calls return SQLite result codes so that the caller can
// tell a damaged file from other failures.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  // Prepares `sql` on `db`; status() tells whether that worked.
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();

  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  int status() const { return status_; }

  // Text is bound without a copy: it must stay alive until Reset().
  int BindText(int index, std::string_view text);
  int BindInt64(int index, std::int64_t value);
  int BindDouble(int index, double value);

  // SQLITE_ROW while there are rows, SQLITE_DONE at the end, or an error code.
  int Step();
  // Makes the statement ready to run again and drops every binding.
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt64(int column) const;
  double ColumnDouble(int column) const;
  // Valid until the next Step() or Reset().
  std::string_view ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int status_ = 0;
};

}  // namespace backends
