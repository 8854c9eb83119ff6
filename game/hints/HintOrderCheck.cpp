#include "game/hints/HintOrderCheck.h"

#include <string>

#include "engine/content/ContentLibrary.h"
#include "game/core/Const.h"

namespace game {
namespace {

void CheckEntry(const engine::Data& entry, const std::string& parentPath, const std::string& file,
                std::vector<engine::ContentError>& errors) {
  if (!entry.IsTable()) return;
  const std::string& name = entry["name"].AsString();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (const engine::Data& c : entry["components"].AsList()) {
    if (c["type"].AsString() != "HintBoard") continue;
    const auto& list = c["m_HintJunbanNo"].AsList();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const engine::Data& v = list[i];
      if (v.IsInteger() && v.AsInteger() >= 0 && v.AsInteger() < Const::kEventCount) continue;
      errors.push_back(
          {file, path, "HintBoard.m_HintJunbanNo",
           "element " + std::to_string(i) + ": a hint number must be an event from 0 to 99"});
    }
  }
  for (const engine::Data& child : entry["children"].AsList())
    CheckEntry(child, path, file, errors);
}

}  // namespace

void CheckHintOrder(engine::ContentLibrary& content, std::vector<engine::ContentError>& errors) {
  for (const std::string& name : content.TemplateNames("")) {
    const auto file = content.TemplateFile(name);
    const engine::Data* entry = content.LoadFile(file);
    if (!entry) continue;
    CheckEntry(*entry, "", file.lexically_relative(content.root().parent_path()).string(), errors);
  }
}

}  // namespace game
