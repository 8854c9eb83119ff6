/*
 * Finds the room's objects by tag or path and reads or sets the colour of a found part. Failed
 * lookups give an empty reference, which the colour functions accept, so callers needn't check
 * first.
 */
#include "game/room/RoomParts.h"

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "game/room/RoomMessages.h"

namespace game::room {

engine::GameObject* RoomRoot(const engine::World& world) {
  return world.FindWithTag(tags::RoomController.name);
}

engine::ObjectRef FindPart(const engine::Component& owner, const engine::GameObject* base,
                           std::string_view path, std::string_view field) {
  // A null base and an unknown path both fall through to the warning, which then names either the
  // base's path or just "the room".
  if (base)
    if (engine::GameObject* part = base->FindChild(path)) return engine::ObjectRef(part);
  owner.world().log().Once(engine::LogLevel::Warning,
                           owner.type().name + "." + std::string(field) + ": no object \"" +
                               std::string(path) + "\" below " +
                               (base ? "\"" + base->Path() + "\"" : std::string("the room")) +
                               "; it is left out");
  return {};
}

void SetPartColor(const engine::ObjectRef& part, const engine::Color& color) {
  // An empty reference is skipped just like a part without a renderer.
  if (engine::GameObject* o = part.get())
    if (auto* renderer = o->GetComponent<engine::MeshRenderer>())
      renderer->material().color = color;
}

engine::Color PartColor(const engine::ObjectRef& part) {
  // White therefore doesn't prove that a renderer was found.
  if (engine::GameObject* o = part.get())
    if (auto* renderer = o->GetComponent<engine::MeshRenderer>()) return renderer->material().color;
  return engine::Color::White();
}

}  // namespace game::room
