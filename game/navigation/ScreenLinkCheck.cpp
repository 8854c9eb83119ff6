/*
 * Finds screen numbers that lead nowhere and screens that lack a camera view. One check walks each
 * object tree, turns the numbers authored in its components into template names and looks those up
 * in the content library. The other collects the keys of the camera table and compares them with
 * the fixed views and the screen templates. Both append to the given error list and go on, so one
 * run reports several problems.
 */
#include "game/navigation/ScreenLinkCheck.h"

#include <charconv>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/scene/GameObject.h"
#include "game/core/Const.h"
#include "game/navigation/ScreenButtons.h"
#include "game/navigation/ScreenController.h"
#include "game/navigation/SetCameraPos.h"

namespace game {
namespace {

// Used both to build a template name from a number and to read the number back, so the two
// directions agree.
constexpr std::string_view kScreenPrefix = "Screen/Screen";

// The views the game shows outside the screens, with what shows them.
constexpr std::pair<int, const char*> kFixedViews[] = {
    {Const::CameraPos::TITLE, "the title"},
    {Const::CameraPos::CLEAR, "the clear"},
    {Const::CameraPos::CLEAR2, "the second clear"},
};

// Pairs a number with its field name for the error text; the pointer refers to a string literal
// and needs no owner.
struct Link {
  const char* field;
  int screen;
};

// The screen numbers a component leads to, by its authored field; 0 leads nowhere.
std::vector<Link> LinksOf(const engine::Component& c) {
  // The cast also matches derived classes, so a Screen734 is checked through this branch.
  if (const auto* s = dynamic_cast<const ScreenController*>(&c)) {
    const MoveButtonInfo& nav = s->m_MoveButtonInfo;
    // Numbers are listed whatever their switches say: a screen number left in a field whose switch
    // is off must still have a template.
    return {{"m_LeftScreenNo", nav.leftNo},
            {"m_RightScreenNo", nav.rightNo},
            {"m_BackScreenNo", nav.backNo},
            {"m_EventBackScreenNo", nav.eventBackNo},
            {"m_OnMoveEndChangeScreenNo", s->m_OnMoveEndChangeScreenNo},
            {"m_OnSwitchScreenNo", s->m_OnSwitchScreenNo},
            {"m_OnSwitchBeforeEventScreenNo", s->m_OnSwitchBeforeEventScreenNo}};
  }
  if (const auto* b = dynamic_cast<const ScreenButton*>(&c)) {
    return {{"m_ScreenNo", b->m_ScreenNo},
            {"m_ChangeScreenNo", b->m_ChangeScreenNo},
            {"m_ChangeScreenNo2", b->m_ChangeScreenNo2},
            {"m_ChangeScreenNo3", b->m_ChangeScreenNo3},
            {"m_UseItemScreenNo", b->m_UseItemScreenNo}};
  }
  if (const auto* b = dynamic_cast<const BackButton*>(&c))
    return {{"m_ScreenNo", b->m_ScreenNo}, {"m_EventScreenNo", b->m_EventScreenNo}};
  // Components of other types contribute no links.
  return {};
}

// The object's path from the root of its tree, as errors name objects.
std::string PathFrom(const engine::GameObject& root, const engine::GameObject& object) {
  // Built from the object upwards: for a Button in Panel under the root Screen12 it grows from
  // "Button" to "Panel/Button" to "Screen12/Panel/Button". The loop ends at the root or at an
  // object without a parent.
  std::string path = object.name();
  for (const engine::GameObject* o = &object; o != &root && o->parent();) {
    o = o->parent();
    path = o->name() + "/" + path;
  }
  return path;
}

void CheckLinksIn(const engine::ContentLibrary& content, const std::string& file,
                  const engine::GameObject& root, const engine::GameObject& object,
                  std::vector<engine::ContentError>& errors) {
  for (const auto& component : object.components())
    for (const Link& link : LinksOf(*component)) {
      // Skipped because 0 is the default of these fields and means no link; 12 would look for
      // "Screen/Screen12".
      if (link.screen == 0) continue;
      const std::string target = std::string(kScreenPrefix) + std::to_string(link.screen);
      if (content.HasTemplate(target)) continue;
      errors.push_back({file, PathFrom(root, object), component->type().name + "." + link.field,
                        "leads to screen " + std::to_string(link.screen) +
                            ", which has no template \"" + target + "\""});
    }
  for (const auto& child : object.children()) CheckLinksIn(content, file, root, *child, errors);
}

void CheckScreensAndViews(engine::ContentLibrary& content,
                          std::vector<engine::ContentError>& errors) {
  const std::vector<std::string> names = content.TemplateNames("Screen");
  const engine::Data* cameras = content.GetData(SetCameraPos::kTableName);
  // Paths are given relative to the folder above the content root, so they begin with the root's
  // own folder name.
  const auto shown = [&content](const std::filesystem::path& file) {
    return file.lexically_relative(content.root().parent_path()).string();
  };
  const std::string cameraFile = shown(content.DataFile(SetCameraPos::kTableName));
  if (!cameras) {
    // Content without screens and without the table is not a room; anything else needs it.
    if (!names.empty()) errors.push_back({cameraFile, "", "", "the camera table is missing"});
    // Without the table there are no views to compare, and every screen would be reported on top
    // of the one real cause.
    return;
  }
  std::set<int> views;
  // Rows whose screen is not an integer are passed over here; SetCameraPos::Validate reports them.
  for (const engine::Data& row : (*cameras)["sheets"][0]["list"].AsList())
    if (row["screen"].IsInteger()) views.insert(static_cast<int>(row["screen"].AsInteger()));

  for (const auto& [view, shownBy] : kFixedViews)
    if (!views.count(view))
      errors.push_back(
          {cameraFile, "", "screen",
           "no camera view " + std::to_string(view) + ", which " + shownBy + " shows"});
  for (const std::string& name : names) {
    if (name.rfind(kScreenPrefix, 0) != 0) continue;  // a part the screens include
    const std::optional<int> screen = ScreenNumberOf(name);
    // A name such as "Screen/Screen07" has the prefix but yields no number, so it gets the naming
    // error and no camera check.
    if (!screen) {
      errors.push_back({shown(content.TemplateFile(name)), "", "",
                        "a screen template is named Screen/Screen<number>"});
    } else if (!views.count(*screen)) {
      errors.push_back(
          {cameraFile, "", "screen", "no camera view for screen " + std::to_string(*screen)});
    }
  }
}

}  // namespace

std::optional<int> ScreenNumberOf(std::string_view templateName) {
  // A name shorter than the prefix simply compares unequal; past this line the name is long enough
  // for the second substr.
  if (templateName.substr(0, kScreenPrefix.size()) != kScreenPrefix) return std::nullopt;
  const std::string_view digits = templateName.substr(kScreenPrefix.size());
  // Rejects "0" and "07", and also "-3", which from_chars would accept.
  if (digits.empty() || digits.front() < '1' || digits.front() > '9') return std::nullopt;
  int screen = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), screen);
  // A number too large for int sets ec, and "12b" stops before the last character; both yield
  // nothing.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return screen;
}

void AddScreenLinkChecks(engine::ContentLibrary& content) {
  // The lambda keeps a reference to the library, which must therefore live as long as the check
  // can run. The walk starts with the root as its own first object.
  content.AddTreeCheck([&content](const std::string& file, const engine::GameObject& root,
                                  std::vector<engine::ContentError>& errors) {
    CheckLinksIn(content, file, root, root, errors);
  });
  content.AddContentCheck(&CheckScreensAndViews);
}

}  // namespace game
