#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Data.h"
#include "engine/scene/ObjectRef.h"

namespace engine {

// How one kind of authored value is read from content data. A game may add its own records
// by specialising FieldCodec for them. Read returns false and fills `error` when the data does
// not fit; it never leaves the value half-written.
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
// "int", "unsigned int", "int64", "uint8" and so on.
template <class T>
std::string IntegerTypeName() {
  if constexpr (sizeof(T) == 4) return std::is_signed_v<T> ? "int" : "unsigned int";
  return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T));
}
// The type's name after "a" or "an", as messages say it.
inline std::string WithArticle(const std::string& name) {
  return (name.rfind("uint", 0) == 0 ? "a " : "an ") + name;
}
}  // namespace detail

// Whole numbers of every size up to 64-bit signed. A value the type cannot hold is an error,
// never cut to fit: 4294967396 is no int, -1 no unsigned int, 2.5 no whole number.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                      (std::is_signed_v<T> || sizeof(T) < 8)>> {
  static std::string TypeName() { return detail::IntegerTypeName<T>(); }
  static bool Read(const Data& d, T& out, std::string& error) {
    using Limits = std::numeric_limits<T>;
    const auto outOfRange = [&error](const std::string& value) {
      error = value + " is out of range for " + detail::WithArticle(TypeName()) + " (" +
              std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()) + ")";
      return false;
    };
    if (d.IsInteger()) {
      const std::int64_t v = d.AsInteger();
      if (!std::in_range<T>(v)) return outOfRange(std::to_string(v));
      out = static_cast<T>(v);
      return true;
    }
    if (d.IsNumber()) {
      const double v = d.AsNumber();
      const bool whole = std::isfinite(v) && std::trunc(v) == v;
      // Whole numbers written beyond what the content reader keeps exactly arrive as numbers.
      if (whole &&
          (v < static_cast<double>(Limits::min()) || v > static_cast<double>(Limits::max())))
        return outOfRange(d.ToText());
      error = "expected " + detail::WithArticle(TypeName()) + ", found " +
              (whole ? d.ToText() + " written with a decimal point" : "the fraction " + d.ToText());
      return false;
    }
    error = "expected " + detail::WithArticle(TypeName()) + ", found " + d.TypeName();
    return false;
  }
};

template <>
struct FieldCodec<float> {
  static const char* TypeName() { return "float"; }
  static bool Read(const Data& d, float& out, std::string& error) {
    if (!d.IsNumber()) {
      error = "expected a number, found " + d.TypeName();
      return false;
    }
    out = static_cast<float>(d.AsNumber());
    return true;
  }
};

template <>
struct FieldCodec<bool> {
  static const char* TypeName() { return "bool"; }
  static bool Read(const Data& d, bool& out, std::string& error) {
    if (!d.IsBool()) {
      error = "expected true or false, found " + d.TypeName();
      return false;
    }
    out = d.AsBool();
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static const char* TypeName() { return "string"; }
  static bool Read(const Data& d, std::string& out, std::string& error) {
    if (!d.IsString()) {
      error = "expected a string, found " + d.TypeName();
      return false;
    }
    out = d.AsString();
    return true;
  }
};

namespace detail {
template <int N, class V>
bool ReadFloats(const Data& d, V& out, std::string& error, const char* what) {
  if (!d.IsList() || d.size() != N) {
    error = std::string("expected ") + what + ", found " + d.ToText();
    return false;
  }
  V v{};
  for (int i = 0; i < N; ++i) {
    if (!d[static_cast<std::size_t>(i)].IsNumber()) {
      error = std::string("expected ") + what + ", found " + d.ToText();
      return false;
    }
    v[i] = static_cast<float>(d[static_cast<std::size_t>(i)].AsNumber());
  }
  out = v;
  return true;
}
}  // namespace detail

template <>
struct FieldCodec<glm::vec2> {
  static const char* TypeName() { return "vec2"; }
  static bool Read(const Data& d, glm::vec2& out, std::string& error) {
    return detail::ReadFloats<2>(d, out, error, "[x, y]");
  }
};

template <>
struct FieldCodec<glm::vec3> {
  static const char* TypeName() { return "vec3"; }
  static bool Read(const Data& d, glm::vec3& out, std::string& error) {
    return detail::ReadFloats<3>(d, out, error, "[x, y, z]");
  }
};

// Colours are authored as four 8-bit channels [r, g, b, a].
template <>
struct FieldCodec<Color> {
  static const char* TypeName() { return "colour"; }
  static bool Read(const Data& d, Color& out, std::string& error) {
    if (!d.IsList() || d.size() != 4) {
      error = "expected a colour [r, g, b, a] of 0..255, found " + d.ToText();
      return false;
    }
    int c[4];
    for (std::size_t i = 0; i < 4; ++i) {
      if (!d[i].IsInteger() || d[i].AsInteger() < 0 || d[i].AsInteger() > 255) {
        error = "expected a colour [r, g, b, a] of 0..255, found " + d.ToText();
        return false;
      }
      c[i] = static_cast<int>(d[i].AsInteger());
    }
    out = Color::FromRGBA8(c[0], c[1], c[2], c[3]);
    return true;
  }
};

// A reference to another object, authored as its path below the root of the template it is in
// ("." is that root itself) or, in a scene, as a path from a root's name; "" or null refers to
// nothing. The loader resolves it once the whole tree exists.
template <>
struct FieldCodec<ObjectRef> {
  static const char* TypeName() { return "object reference"; }
  static bool Read(const Data& d, ObjectRef& out, std::string& error) {
    if (d.IsNull()) {
      out = ObjectRef();
      return true;
    }
    if (!d.IsString()) {
      error = "expected an object path, found " + d.TypeName();
      return false;
    }
    out = ObjectRef();
    out.SetPath(d.AsString());
    return true;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string TypeName() { return std::string("list of ") + FieldCodec<T>::TypeName(); }
  static bool Read(const Data& d, std::vector<T>& out, std::string& error) {
    if (!d.IsList()) {
      error = "expected a list, found " + d.TypeName();
      return false;
    }
    std::vector<T> values(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
      if (!FieldCodec<T>::Read(d[i], values[i], error)) {
        error = "element " + std::to_string(i) + ": " + error;
        return false;
      }
    }
    out = std::move(values);
    return true;
  }
};

// A record of the game's own, authored as a table of its fields by name:
// {"eventNo": 12, "setItemObj": "Shelf/Vase"}. The record opts in with
//   static void DescribeFields(engine::RecordFields<R>& f) { f.Field("eventNo", &R::eventNo); }
// and every field it names is read by its own codec. Fields left out keep the record's
// defaults; a key the record does not describe is an error. Object references inside are
// resolved with the component's own references, so a list of such records may point anywhere
// a plain reference field may.
template <class R>
class RecordFields {
 public:
  struct Entry {
    std::string name;
    std::string typeName;
    std::function<bool(const Data&, R&, std::string&)> read;
    // Visits the object references the field holds; empty for a field that holds none.
    std::function<void(R&, const std::function<void(ObjectRef&)>&)> visitRefs;
  };

  template <class V>
  RecordFields& Field(const char* name, V R::*member);

  // The description of R, built once.
  static const RecordFields& Get() {
    static const RecordFields fields = [] {
      RecordFields f;
      R::DescribeFields(f);
      return f;
    }();
    return fields;
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

template <class R>
concept DescribedRecord = requires(RecordFields<R>& f) {
  R::DescribeFields(f);
};

// Whether a value of an authored type can hold object references, and a walk over them: a
// reference itself, the elements of a list, the fields of a described record.
template <class V>
struct RefWalker {
  static constexpr bool kHoldsRefs = false;
  static void Visit(V&, const std::function<void(ObjectRef&)>&) {}
};
template <>
struct RefWalker<ObjectRef> {
  static constexpr bool kHoldsRefs = true;
  static void Visit(ObjectRef& ref, const std::function<void(ObjectRef&)>& visit) { visit(ref); }
};
template <class T>
struct RefWalker<std::vector<T>> {
  static constexpr bool kHoldsRefs = RefWalker<T>::kHoldsRefs;
  static void Visit(std::vector<T>& values, const std::function<void(ObjectRef&)>& visit) {
    for (T& v : values) RefWalker<T>::Visit(v, visit);
  }
};
template <DescribedRecord R>
struct RefWalker<R> {
  static constexpr bool kHoldsRefs = true;
  static void Visit(R& record, const std::function<void(ObjectRef&)>& visit) {
    for (const auto& e : RecordFields<R>::Get().entries())
      if (e.visitRefs) e.visitRefs(record, visit);
  }
};

template <class R>
template <class V>
RecordFields<R>& RecordFields<R>::Field(const char* name, V R::*member) {
  Entry e;
  e.name = name;
  e.typeName = FieldCodec<V>::TypeName();
  e.read = [member](const Data& d, R& record, std::string& error) {
    return FieldCodec<V>::Read(d, record.*member, error);
  };
  if constexpr (RefWalker<V>::kHoldsRefs) {
    e.visitRefs = [member](R& record, const std::function<void(ObjectRef&)>& visit) {
      RefWalker<V>::Visit(record.*member, visit);
    };
  }
  entries_.push_back(std::move(e));
  return *this;
}

template <DescribedRecord R>
struct FieldCodec<R> {
  static std::string TypeName() {
    std::string name = "record {";
    const char* sep = "";
    for (const auto& e : RecordFields<R>::Get().entries()) {
      name += sep + e.name;
      sep = ", ";
    }
    return name + "}";
  }
  static bool Read(const Data& d, R& out, std::string& error) {
    if (!d.IsTable()) {
      error = "expected a table of fields " + TypeName() + ", found " + d.TypeName();
      return false;
    }
    const auto& entries = RecordFields<R>::Get().entries();
    R value{};
    for (const auto& entry : d.AsTable()) {
      // A named reference, not a structured binding: the web build's compiler cannot capture one.
      const std::string& key = entry.first;
      const Data& field = entry.second;
      if (key == "comment") continue;
      const auto it = std::find_if(entries.begin(), entries.end(),
                                   [&key](const auto& e) { return e.name == key; });
      if (it == entries.end()) {
        error = "unknown field \"" + key + "\" of " + TypeName();
        return false;
      }
      if (!it->read(field, value, error)) {
        error = key + ": " + error;
        return false;
      }
    }
    out = std::move(value);
    return true;
  }
};

}  // namespace engine
