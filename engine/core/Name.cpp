#include "engine/core/Name.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct InternTable {
  // A deque keeps every string at a stable address, so the map can key on views of them.
  std::deque<std::string> texts{std::string()};
  std::unordered_map<std::string_view, std::uint32_t> ids{{std::string_view(), 0}};
};

InternTable& Table() {
  static InternTable table;
  return table;
}

}  // namespace

std::uint32_t Name::Intern(std::string_view text) {
  InternTable& t = Table();
  if (auto it = t.ids.find(text); it != t.ids.end()) return it->second;
  t.texts.emplace_back(text);
  const auto id = static_cast<std::uint32_t>(t.texts.size() - 1);
  t.ids.emplace(t.texts.back(), id);
  return id;
}

Name Name::Find(std::string_view text) {
  InternTable& t = Table();
  Name n;
  if (auto it = t.ids.find(text); it != t.ids.end()) n.id_ = it->second;
  return n;
}

const std::string& Name::str() const {
  return Table().texts[id_];
}

}  // namespace engine
