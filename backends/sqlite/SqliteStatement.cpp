#include "backends/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace backends {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  status_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  // An empty SQL text prepares to nothing; treat it as a misuse rather than a usable statement.
  if (status_ == SQLITE_OK && statement_ == nullptr) status_ = SQLITE_MISUSE;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)),
      status_(std::exchange(other.status_, SQLITE_MISUSE)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
    status_ = std::exchange(other.status_, SQLITE_MISUSE);
  }
  return *this;
}

int SqliteStatement::BindText(int index, std::string_view text) {
  // A non-null pointer even for an empty view, so that an empty string binds as '' and not NULL.
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::BindInt64(int index, std::int64_t value) {
  return sqlite3_bind_int64(statement_, index, value);
}

int SqliteStatement::BindDouble(int index, double value) {
  return sqlite3_bind_double(statement_, index, value);
}

int SqliteStatement::Step() {
  return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE;
}

void SqliteStatement::Reset() {
  if (statement_ == nullptr) return;
  // The result of reset repeats the last step's error, which the caller has already seen.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

}  // namespace backends
