#include "engine/ui/ButtonCheck.h"

#include "engine/content/AuthoredFields.h"
#include "engine/core/Name.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

void CheckObject(const AuthoredFields& authored, const std::string& file, const GameObject& object,
                 std::vector<ContentError>& errors) {
  for (const auto& component : object.components()) {
    const auto* button = dynamic_cast<const Button*>(component.get());
    if (!button || button->m_Handler.empty()) continue;
    if (!authored.Writes(*button, "m_Handler") && !authored.Writes(*button, "m_Target")) continue;
    // A target path that found no object is reported by the loader already.
    if (!button->m_Target && !button->m_Target.path().empty()) continue;
    const GameObject& target = button->m_Target ? *button->m_Target.get() : object;
    const std::string where = button->m_Target ? "\"" + target.Path() + "\"" : "its own object";
    // Handler names are interned when components register them: an unknown text names none.
    const Name handler = Name::Find(button->m_Handler);
    bool handled = false;
    bool takesTap = false;
    if (!handler.empty()) {
      for (const auto& c : target.components()) {
        if (!c->type().FindHandler(handler)) continue;
        handled = true;
        takesTap = takesTap || c->type().TakesArg(handler, Arg{});
      }
    }
    const std::string field = button->type().name + ".m_Handler";
    if (!handled)
      errors.push_back({file, object.Path(), field,
                        "no component on " + where + " handles \"" + button->m_Handler + "\""});
    else if (!takesTap)
      errors.push_back({file, object.Path(), field,
                        "\"" + button->m_Handler + "\" on " + where +
                            " takes an argument, which a tap does not carry"});
  }
  for (const auto& child : object.children()) CheckObject(authored, file, *child, errors);
}

}  // namespace

void CheckButtonHandlers(ContentLibrary& content, const std::string& file, const GameObject& root,
                         std::vector<ContentError>& errors) {
  const AuthoredFields authored(content, file, root);
  CheckObject(authored, file, root, errors);
}

}  // namespace engine
