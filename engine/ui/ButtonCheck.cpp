#include "engine/ui/ButtonCheck.h"

#include "engine/content/AuthoredFields.h"
#include "engine/core/Name.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// One control that names a handler on a target: the handler must be there and take the
// argument the control delivers (nothing for a tap, a float for a slider).
void CheckControl(const AuthoredFields& authored, const std::string& file, const GameObject& object,
                  const Component& control, const ObjectRef& targetRef, const std::string& name,
                  const Arg& delivered, const char* refusal, std::vector<ContentError>& errors) {
  if (name.empty()) return;
  if (!authored.Writes(control, "m_Handler") && !authored.Writes(control, "m_Target")) return;
  // A target path that found no object is reported by the loader already.
  if (!targetRef && !targetRef.path().empty()) return;
  const GameObject& target = targetRef ? *targetRef.get() : object;
  const std::string where = targetRef ? "\"" + target.Path() + "\"" : "its own object";
  // Handler names are interned when components register them: an unknown text names none.
  const Name handler = Name::Find(name);
  bool handled = false;
  bool takes = false;
  if (!handler.empty()) {
    for (const auto& c : target.components()) {
      if (!c->type().FindHandler(handler)) continue;
      handled = true;
      takes = takes || c->type().TakesArg(handler, delivered);
    }
  }
  const std::string field = control.type().name + ".m_Handler";
  if (!handled)
    errors.push_back(
        {file, object.Path(), field, "no component on " + where + " handles \"" + name + "\""});
  else if (!takes)
    errors.push_back({file, object.Path(), field, "\"" + name + "\" on " + where + refusal});
}

void CheckObject(const AuthoredFields& authored, const std::string& file, const GameObject& object,
                 std::vector<ContentError>& errors) {
  for (const auto& component : object.components()) {
    if (const auto* button = dynamic_cast<const Button*>(component.get()))
      CheckControl(authored, file, object, *button, button->m_Target, button->m_Handler, Arg{},
                   " takes an argument, which a tap does not carry", errors);
    if (const auto* slider = dynamic_cast<const Slider*>(component.get()))
      CheckControl(authored, file, object, *slider, slider->m_Target, slider->m_Handler, Arg(0.0f),
                   " does not take the slider's value, a float", errors);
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
