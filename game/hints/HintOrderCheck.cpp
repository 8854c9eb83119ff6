#include "game/hints/HintOrderCheck.h"

#include <set>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "game/core/Const.h"
#include "game/hints/HintBoard.h"

namespace game {
namespace {

struct OrderList {
  std::string file, path;
  std::vector<int> entries;  // the valid ones
};

void CheckEntry(const engine::Data& entry, const std::string& parentPath, const std::string& file,
                std::vector<engine::ContentError>& errors, std::vector<OrderList>& lists) {
  if (!entry.IsTable()) return;
  const std::string& name = entry["name"].AsString();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (const engine::Data& c : entry["components"].AsList()) {
    if (c["type"].AsString() != "HintBoard") continue;
    OrderList found{file, path, {}};
    const auto& list = c["m_HintJunbanNo"].AsList();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const engine::Data& v = list[i];
      if (v.IsInteger() && v.AsInteger() >= 0 && v.AsInteger() < Const::kEventCount) {
        found.entries.push_back(static_cast<int>(v.AsInteger()));
        continue;
      }
      errors.push_back(
          {file, path, "HintBoard.m_HintJunbanNo",
           "element " + std::to_string(i) + ": a hint number must be an event from 0 to 99"});
    }
    lists.push_back(std::move(found));
  }
  for (const engine::Data& child : entry["children"].AsList())
    CheckEntry(child, path, file, errors, lists);
}

// Whether the hint's own components offer its answer.
bool OffersAnswer(engine::ContentLibrary& content, const std::string& hint) {
  const engine::Data* d = content.LoadFile(content.TemplateFile(hint));
  if (!d) return false;
  for (const engine::Data& c : (*d)["components"].AsList())
    if (const engine::Data* a = c.Find("m_OnAnswer"); a && a->IsBool() && a->AsBool()) return true;
  return false;
}

}  // namespace

void CheckHintOrder(engine::ContentLibrary& content, std::vector<engine::ContentError>& errors) {
  std::vector<OrderList> lists;
  for (const std::string& name : content.TemplateNames("")) {
    const auto file = content.TemplateFile(name);
    const engine::Data* entry = content.LoadFile(file);
    if (!entry) continue;
    CheckEntry(*entry, "", file.lexically_relative(content.root().parent_path()).string(), errors,
               lists);
  }
  // Every hint number the board can choose needs its template: 0 (the list run out, or the game
  // cleared), every entry of the list, and the events of every screen rule whose screen exists
  // (a rule on a screen the room does not have never applies). A hint that offers its answer
  // needs the answer's template of the same number.
  for (const OrderList& list : lists) {
    std::set<int> chosen{0};
    chosen.insert(list.entries.begin(), list.entries.end());
    for (const HintScreenRule& rule : HintScreenRules())
      if (content.HasTemplate("Screen/Screen" + std::to_string(rule.screen)))
        chosen.insert(rule.events.begin(), rule.events.end());
    for (int n : chosen) {
      const std::string hint = "Hint/Hint" + std::to_string(n);
      if (!content.HasTemplate(hint)) {
        errors.push_back(
            {list.file, list.path, "HintBoard.m_HintJunbanNo",
             "hint " + std::to_string(n) + " can be chosen but has no template \"" + hint + "\""});
        continue;
      }
      const std::string answer = "Answer/Answer" + std::to_string(n);
      if (OffersAnswer(content, hint) && !content.HasTemplate(answer))
        errors.push_back({list.file, list.path, "HintBoard.m_HintJunbanNo",
                          "hint " + std::to_string(n) + " offers its answer but there is no \"" +
                              answer + "\""});
    }
  }
}

}  // namespace game
