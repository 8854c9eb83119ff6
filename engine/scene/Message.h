#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace engine {

// The argument kind of a message that carries none.
struct NoArg {};

// A message name together with the kind of argument its handlers take. Code names its messages
// once as constants of this type, so that a mistyped name or an argument of the wrong kind is a
// compile error rather than a message dropped at run time:
//   inline constexpr engine::Msg<int> OnScreenButton{"OnScreenButton"};
template <class T = NoArg>
struct Msg {
  using ArgType = T;
  constexpr explicit Msg(std::string_view n) : name(n) {}
  std::string_view name;
};

// A tag name, written once as a constant:
//   inline constexpr engine::Tag PanelWall{"PanelWall"};
struct Tag {
  constexpr explicit Tag(std::string_view n) : name(n) {}
  std::string_view name;
};

// An argument given for a message of kind T: exactly T (a string literal counts for a string),
// never something that merely converts to it.
template <class U, class T>
concept ArgOf = std::same_as<std::remove_cvref_t<U>, T> ||
    (std::same_as<T, std::string>&& std::is_convertible_v<U, std::string_view> &&
     !std::is_same_v<std::remove_cvref_t<U>, std::nullptr_t>);

namespace detail {
template <class Method>
struct HandlerArg {};
template <class C>
struct HandlerArg<void (C::*)()> {
  using type = NoArg;
};
template <class C, class P>
struct HandlerArg<void (C::*)(P)> {
  using type = std::remove_cvref_t<P>;
};
}  // namespace detail

// A member function that handles messages of kind T: it takes a T (by value or by reference),
// or nothing for a message that carries no argument.
template <class Method, class T>
concept HandlerOf = requires {
  typename detail::HandlerArg<Method>::type;
}
&&std::same_as<typename detail::HandlerArg<Method>::type, T>;

}  // namespace engine
