#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A read-only tree of authored values (null, bool, number, string, list, table), the form in
// which content files reach the engine and the game. Keeping it our own type keeps the file
// format's parser inside the content loader.
class Data {
 public:
  using List = std::vector<Data>;
  using Table = std::vector<std::pair<std::string, Data>>;  // keeps the authored order

  Data() = default;
  static Data Bool(bool b);
  static Data Integer(std::int64_t i);
  static Data Number(double d);
  static Data String(std::string s);
  static Data MakeList(List items);
  static Data MakeTable(Table entries);

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsList() const { return std::holds_alternative<std::shared_ptr<List>>(value_); }
  bool IsTable() const { return std::holds_alternative<std::shared_ptr<Table>>(value_); }

  bool AsBool(bool fallback = false) const;
  std::int64_t AsInteger(std::int64_t fallback = 0) const;
  double AsNumber(double fallback = 0.0) const;
  const std::string& AsString() const;  // empty unless a string
  const List& AsList() const;           // empty unless a list
  const Table& AsTable() const;         // empty unless a table

  std::size_t size() const;
  const Data& operator[](std::size_t index) const;  // null when out of range
  const Data& operator[](int index) const {
    return (*this)[index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index)];
  }
  const Data* Find(std::string_view key) const;  // nullptr when absent or not a table
  const Data& operator[](std::string_view key) const;
  const Data& operator[](const char* key) const { return (*this)[std::string_view(key)]; }

  std::string TypeName() const;  // "null", "bool", "integer", "number", "string", "list", "table"
  std::string ToText() const;    // compact one-line rendering for messages and dumps

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<List>,
               std::shared_ptr<Table>>
      value_;
};

}  // namespace engine
