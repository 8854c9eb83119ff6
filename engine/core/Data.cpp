/*
 * Builds and reads the tree of authored values. The static makers fill a default null node, and
 * the As readers return the held value or a fallback instead of throwing. Lookups and text
 * rendering go through those readers, so a chain of lookups through a missing entry ends in null.
 * Lists and tables sit behind shared pointers, so copying a node shares its children.
 */
#include "engine/core/Data.h"

#include <cstdio>

namespace engine {
namespace {
// These are returned by reference when a type or lookup misses, so they have static lifetime and
// are never changed.
const Data kNull;
const std::string kEmptyString;
const Data::List kEmptyList;
const Data::Table kEmptyTable;
}  // namespace

Data Data::Bool(bool b) {
  Data d;
  d.value_ = b;
  return d;
}
Data Data::Integer(std::int64_t i) {
  Data d;
  d.value_ = i;
  return d;
}
Data Data::Number(double n) {
  Data d;
  d.value_ = n;
  return d;
}
Data Data::String(std::string s) {
  Data d;
  d.value_ = std::move(s);
  return d;
}
Data Data::MakeList(List items) {
  Data d;
  d.value_ = std::make_shared<List>(std::move(items));
  return d;
}
Data Data::MakeTable(Table entries) {
  Data d;
  d.value_ = std::make_shared<Table>(std::move(entries));
  return d;
}

bool Data::AsBool(bool fallback) const {
  if (auto* b = std::get_if<bool>(&value_)) return *b;
  return fallback;
}
std::int64_t Data::AsInteger(std::int64_t fallback) const {
  if (auto* i = std::get_if<std::int64_t>(&value_)) return *i;
  // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* d = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*d);
  return fallback;
}
double Data::AsNumber(double fallback) const {
  if (auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&value_)) return *d;
  return fallback;
}
const std::string& Data::AsString() const {
  if (auto* s = std::get_if<std::string>(&value_)) return *s;
  return kEmptyString;
}
const Data::List& Data::AsList() const {
  if (auto* l = std::get_if<std::shared_ptr<List>>(&value_)) return **l;
  return kEmptyList;
}
const Data::Table& Data::AsTable() const {
  if (auto* t = std::get_if<std::shared_ptr<Table>>(&value_)) return **t;
  return kEmptyTable;
}
std::size_t Data::size() const {
  if (IsList()) return AsList().size();
  if (IsTable()) return AsTable().size();
  return 0;
}
const Data& Data::operator[](std::size_t index) const {
  const List& l = AsList();
  // A negative int index arrives here as the largest size_t, fails the bounds test and gives null.
  return index < l.size() ? l[index] : kNull;
}
// Scans in authored order, so the first of two equal keys wins. A value that is not a table reads
// as an empty one and finds nothing.
const Data* Data::Find(std::string_view key) const {
  for (const auto& [k, v] : AsTable())
    if (k == key) return &v;
  return nullptr;
}
const Data& Data::operator[](std::string_view key) const {
  const Data* d = Find(key);
  return d ? *d : kNull;
}

std::string Data::TypeName() const {
  switch (value_.index()) {
    case 0:
      return "null";
    case 1:
      return "bool";
    case 2:
      return "integer";
    case 3:
      return "number";
    case 4:
      return "string";
    case 5:
      return "list";
    default:
      return "table";
  }
}

std::string Data::ToText() const {
  switch (value_.index()) {
    case 0:
      return "null";
    case 1:
      return AsBool() ? "true" : "false";
    case 2:
      return std::to_string(AsInteger());
    case 3: {
      char buf[32];
      // %g keeps six significant digits, so 1234567.0 prints as 1.23457e+06, and 2.0 prints as 2,
      // just like an integer.
      std::snprintf(buf, sizeof buf, "%g", AsNumber());
      return buf;
    }
    case 4:
      return "\"" + AsString() + "\"";
    case 5: {
      std::string s = "[";
      for (std::size_t i = 0; i < AsList().size(); ++i) s += (i ? ", " : "") + AsList()[i].ToText();
      return s + "]";
    }
    default: {
      std::string s = "{";
      bool first = true;
      for (const auto& [k, v] : AsTable()) {
        // The opening quote of the key carries the separator, giving {"a": 1, "b": 2}.
        s += (first ? "\"" : ", \"") + k + "\": " + v.ToText();
        first = false;
      }
      return s + "}";
    }
  }
}

}  // namespace engine
