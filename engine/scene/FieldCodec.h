#pragma once

#include <glm/glm.hpp>
#include <string>
#include <type_traits>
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

template <>
struct FieldCodec<int> {
  static const char* TypeName() { return "int"; }
  static bool Read(const Data& d, int& out, std::string& error) {
    if (!d.IsInteger()) {
      error = "expected an int, found " + d.TypeName();
      return false;
    }
    out = static_cast<int>(d.AsInteger());
    return true;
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

}  // namespace engine
