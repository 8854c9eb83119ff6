#include "game/navigation/ScreenLinkCheck.h"

#include <set>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "game/navigation/SetCameraPos.h"

namespace game {
namespace {

// The fields that hold a screen number to move to, by component type.
const std::vector<std::pair<std::string, std::vector<std::string>>>& LinkFields() {
  static const std::vector<std::string> screenFields = {"m_LeftScreenNo",
                                                        "m_RightScreenNo",
                                                        "m_BackScreenNo",
                                                        "m_EventBackScreenNo",
                                                        "m_OnMoveEndChangeScreenNo",
                                                        "m_OnSwitchScreenNo",
                                                        "m_OnSwitchBeforeEventScreenNo"};
  static const std::vector<std::pair<std::string, std::vector<std::string>>> fields = {
      {"ScreenController", screenFields},
      {"Screen734", screenFields},
      {"ScreenButton",
       {"m_ScreenNo", "m_ChangeScreenNo", "m_ChangeScreenNo2", "m_ChangeScreenNo3",
        "m_UseItemScreenNo"}},
      {"BackButton", {"m_ScreenNo", "m_EventScreenNo"}},
  };
  return fields;
}

struct Link {
  std::string objectPath;
  std::string field;
  int screen;
};

// Walks an object entry and its children for the screen numbers its components lead to.
void CollectLinks(const engine::Data& entry, const std::string& parentPath,
                  std::vector<Link>& out) {
  if (!entry.IsTable()) return;
  const std::string& name = entry["name"].AsString();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (const engine::Data& c : entry["components"].AsList()) {
    const std::string& type = c["type"].AsString();
    for (const auto& [componentType, fields] : LinkFields()) {
      if (type != componentType) continue;
      for (const std::string& f : fields) {
        const engine::Data& v = c[f];
        if (v.IsInteger() && v.AsInteger() != 0)
          out.push_back(Link{path, type + "." + f, static_cast<int>(v.AsInteger())});
      }
    }
  }
  for (const engine::Data& child : entry["children"].AsList()) CollectLinks(child, path, out);
}

}  // namespace

void CheckScreenLinks(engine::ContentLibrary& content, std::vector<engine::ContentError>& errors) {
  const engine::Data* cameras = content.GetData(SetCameraPos::kTableName);
  std::set<int> cameraRows;
  if (cameras)
    for (const engine::Data& row : (*cameras)["sheets"][0]["list"].AsList())
      if (row["screen"].IsInteger()) cameraRows.insert(static_cast<int>(row["screen"].AsInteger()));
  const std::string cameraFile = content.DataFile(SetCameraPos::kTableName)
                                     .lexically_relative(content.root().parent_path())
                                     .string();

  for (const std::string& name : content.TemplateNames("Screen")) {
    const auto file = content.TemplateFile(name);
    const std::string shown = file.lexically_relative(content.root().parent_path()).string();
    const engine::Data* entry = content.LoadFile(file);
    if (!entry) continue;  // the syntax error is reported by the checker itself
    const std::string prefix = "Screen/Screen";
    if (name.rfind(prefix, 0) == 0) {
      try {
        const int screen = std::stoi(name.substr(prefix.size()));
        if (!cameraRows.count(screen))
          errors.push_back(
              {cameraFile, "", "screen", "no camera view for screen " + std::to_string(screen)});
      } catch (const std::exception&) {
        errors.push_back({shown, "", "", "a screen template is named Screen/Screen<number>"});
      }
    }
    std::vector<Link> links;
    CollectLinks(*entry, "", links);
    for (const Link& l : links) {
      const std::string target = prefix + std::to_string(l.screen);
      if (!content.HasTemplate(target))
        errors.push_back({shown, l.objectPath, l.field,
                          "leads to screen " + std::to_string(l.screen) +
                              ", which has no template \"" + target + "\""});
    }
  }
}

}  // namespace game
