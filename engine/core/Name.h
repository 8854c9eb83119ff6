#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// An interned string: message names, handler names and tags compare and hash as one integer.
// The intern table only grows and is shared by every world in the process; names are the
// vocabulary of the content, not state of a game.
class Name {
 public:
  Name() = default;
  explicit Name(std::string_view text) : id_(Intern(text)) {}

  // Looks a name up without adding it; an unknown text gives the empty name.
  static Name Find(std::string_view text);

  std::uint32_t id() const { return id_; }
  bool empty() const { return id_ == 0; }
  const std::string& str() const;

  friend bool operator==(Name a, Name b) { return a.id_ == b.id_; }
  friend bool operator!=(Name a, Name b) { return a.id_ != b.id_; }
  friend bool operator<(Name a, Name b) { return a.id_ < b.id_; }

 private:
  static std::uint32_t Intern(std::string_view text);
  std::uint32_t id_ = 0;  // 0 is the empty name
};

struct NameHash {
  std::size_t operator()(Name n) const { return n.id(); }
};

}  // namespace engine
