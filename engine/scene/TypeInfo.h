#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Data.h"
#include "engine/core/Name.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Message.h"

namespace engine {

// One authored field of a component class.
struct FieldInfo {
  std::string name;
  std::string typeName;
  // Assigns authored data to the field of a component; false with a reason when it does not fit.
  std::function<bool(Component&, const Data&, std::string&)> assign;
  // For reference fields: visits every object reference the field holds.
  std::function<void(Component&, const std::function<void(ObjectRef&)>&)> visitRefs;
};

// A message handler: calls the member function with the argument, or returns false when the
// argument is of a kind the handler does not take.
using HandlerInvoker = std::function<bool(Component&, const Arg&)>;

// The one description of a component class: its name, how to make one, its authored fields and
// its message handlers. It serves the content loader, the messages and the content checker.
struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::unordered_map<std::uint32_t, HandlerInvoker> handlers;  // keyed by message name id
  // Whether each handler takes an argument, known before any handler runs: a message is then
  // traced once, as delivered or as dropped, ahead of whatever its handlers send in turn.
  std::unordered_map<std::uint32_t, bool (*)(const Arg&)> argChecks;
  // Whether the class has an Update of its own: the frame calls only those, so that the many
  // components that never update cost nothing per frame.
  bool updates = true;

  const FieldInfo* FindField(std::string_view field) const {
    for (const FieldInfo& f : fields)
      if (f.name == field) return &f;
    return nullptr;
  }
  const HandlerInvoker* FindHandler(Name message) const {
    auto it = handlers.find(message.id());
    return it == handlers.end() ? nullptr : &it->second;
  }
  bool TakesArg(Name message, const Arg& arg) const {
    auto it = argChecks.find(message.id());
    return it != argChecks.end() && it->second(arg);
  }
};

namespace detail {

template <class P>
struct ArgReader;
template <>
struct ArgReader<int> {
  static const int* Get(const Arg& a) { return a.AsInt(); }
};
template <>
struct ArgReader<bool> {
  static const bool* Get(const Arg& a) { return a.AsBool(); }
};
template <>
struct ArgReader<std::string> {
  static const std::string* Get(const Arg& a) { return a.AsString(); }
};

inline bool TakesAnything(const Arg&) {
  return true;
}

// A handler taking no argument, built for the class that declares it (as MemberField below).
template <class C>
HandlerInvoker PlainHandler(void (C::*method)()) {
  return [method](Component& c, const Arg&) {
    (static_cast<C&>(c).*method)();
    return true;
  };
}

// A field of a component of class C, reached through `access` (C& -> V&).
template <class C, class V, class Access>
FieldInfo MakeField(const char* name, Access access) {
  FieldInfo f;
  f.name = name;
  f.typeName = FieldCodec<V>::TypeName();
  f.assign = [access](Component& c, const Data& d, std::string& error) {
    V value{};
    if (!FieldCodec<V>::Read(d, value, error)) return false;
    access(static_cast<C&>(c)) = std::move(value);
    return true;
  };
  if constexpr (RefWalker<V>::kHoldsRefs) {
    f.visitRefs = [access](Component& c, const std::function<void(ObjectRef&)>& visit) {
      RefWalker<V>::Visit(access(static_cast<C&>(c)), visit);
    };
  }
  return f;
}

// A member field, built for the class that declares it rather than for each class deriving
// from it: the code that reads and visits an inherited field is made once, not once per
// component that inherits it.
template <class C, class V>
FieldInfo MemberField(const char* name, V C::*member) {
  return MakeField<C, V>(name, [member](C& c) -> V& { return c.*member; });
}

}  // namespace detail

// Fills a TypeInfo for the component class T; used inside T::Describe.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // An authored field. The member may belong to a base class of T.
  template <class C, class V>
  TypeBuilder& Field(const char* name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(detail::MemberField<C, V>(name, member));
    return *this;
  }

  // An authored field kept inside a record member of the component, authored under its own
  // name: a screen controller's navigation fields make up the navigation record it hands on
  // whole.
  template <class C, class R, class V>
  TypeBuilder& Field(const char* name, R C::*record, V R::*member) {
    static_assert(std::is_base_of_v<C, T>);
    return AddField<V>(name, [record, member](T& c) -> V& { return (c.*record).*member; });
  }

  // An enumerated field, authored by the names given.
  template <class C, class E>
  TypeBuilder& Enum(const char* name, E C::*member, std::vector<std::pair<std::string, E>> names) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = name;
    f.typeName = "one of";
    for (const auto& [n, v] : names) f.typeName += " " + n;
    f.assign = [member, names](Component& c, const Data& d, std::string& error) {
      for (const auto& [n, v] : names) {
        if (d.IsString() && d.AsString() == n) {
          static_cast<T&>(c).*member = v;
          return true;
        }
      }
      error = "expected one of the names of the field, found " + d.ToText();
      return false;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A message handler taking nothing (it then accepts and ignores any argument).
  template <class C>
  TypeBuilder& Handler(const char* message, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    const std::uint32_t id = Name(message).id();
    info_.handlers[id] = detail::PlainHandler<C>(method);
    info_.argChecks[id] = &detail::TakesAnything;
    return *this;
  }

  // A handler registered under a named message constant: the member's argument must be the
  // message's kind (nothing for a message without one), checked by the compiler.
  template <class A, class Method>
  TypeBuilder& Handler(Msg<A> message, Method method) {
    static_assert(HandlerOf<Method, A>, "the handler's argument is not of the message's kind");
    return Handler(std::string(message.name).c_str(), method);
  }

  // A message handler taking an int, a bool, a string, a float (an int is accepted and
  // converted) or a record.
  template <class C, class P>
  TypeBuilder& Handler(const char* message, void (C::*method)(P)) {
    static_assert(std::is_base_of_v<C, T>);
    using Plain = std::remove_cvref_t<P>;
    const std::uint32_t id = Name(message).id();
    info_.argChecks[id] = [](const Arg& a) {
      if constexpr (std::is_same_v<Plain, float>)
        return a.AsFloat() != nullptr || a.AsInt() != nullptr;
      else if constexpr (std::is_base_of_v<Record, Plain>)
        return a.AsRecord<Plain>() != nullptr;
      else
        return detail::ArgReader<Plain>::Get(a) != nullptr;
    };
    info_.handlers[id] = [method](Component& c, const Arg& a) {
      if constexpr (std::is_same_v<Plain, float>) {
        if (const float* f = a.AsFloat()) {
          (static_cast<T&>(c).*method)(*f);
          return true;
        }
        if (const int* i = a.AsInt()) {
          (static_cast<T&>(c).*method)(static_cast<float>(*i));
          return true;
        }
        return false;
      } else if constexpr (std::is_base_of_v<Record, Plain>) {
        const Plain* r = a.AsRecord<Plain>();
        if (!r) return false;
        (static_cast<T&>(c).*method)(*r);
        return true;
      } else {
        const Plain* v = detail::ArgReader<Plain>::Get(a);
        if (!v) return false;
        (static_cast<T&>(c).*method)(*v);
        return true;
      }
    };
    return *this;
  }

 private:
  // `access` gives the field of a component of type T.
  template <class V, class Access>
  TypeBuilder& AddField(const char* name, Access access) {
    info_.fields.push_back(detail::MakeField<T, V>(name, access));
    return *this;
  }

  TypeInfo& info_;
};

}  // namespace engine
