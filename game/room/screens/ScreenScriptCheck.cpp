/*
 * Walks an object tree depth first and appends an error for each misplaced screen script and each
 * unusable black-light picture. It changes nothing in the tree and does not stop at an error, so
 * one pass gathers the problems of the whole tree.
 */
#include "game/room/screens/ScreenScriptCheck.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/room/screens/Screen700.h"
#include "game/room/screens/Screen720.h"
#include "game/room/screens/ScreenScript.h"

namespace game::room {

namespace {

void Walk(const std::string& file, const engine::GameObject& o,
          std::vector<engine::ContentError>& errors) {
  for (const auto& c : o.components()) {
    // Matches every class derived from ScreenScript, so a new scripted screen falls under the name
    // check without being listed here.
    if (!dynamic_cast<const ScreenScript*>(c.get())) continue;
    const std::string& type = c->type().name;
    // The object must carry exactly the class's registered name. The message drops the first six
    // characters of that name, so "Screen700" is reported as screen 700.
    if (o.name() != type)
      errors.push_back({file, o.Path(), type,
                        "the script of screen " + type.substr(6) + " is on \"" + o.name() +
                            "\"; it belongs on the template of its own screen"});
    const bool mine =
        dynamic_cast<const Screen700*>(c.get()) || dynamic_cast<const Screen720*>(c.get());
    if (!mine) continue;
    const engine::GameObject* image = o.FindChild("BlackLightImage");
    // The graphic is tested only when the child exists, so a script gets one of these two errors
    // at most.
    if (!image)
      errors.push_back(
          {file, o.Path(), type + ".m_BlackLightImageObj",
           "needs a child \"BlackLightImage\", the picture shown while the mine glows"});
    else if (dynamic_cast<const Screen720*>(c.get()) && !image->GetComponent<engine::Graphic>())
      errors.push_back({file, image->Path(), type + ".m_BlackLightImageObj",
                        "needs an Image or another graphic, whose colour the black light fades"});
  }
  for (const auto& child : o.children()) Walk(file, *child, errors);
}

}  // namespace

void CheckScreenScripts(const std::string& file, const engine::GameObject& root,
                        std::vector<engine::ContentError>& errors) {
  Walk(file, root, errors);
}

}  // namespace game::room
