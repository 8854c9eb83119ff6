#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace game::room {

// The root of the room: the object tagged "RoomController", or nullptr.
engine::GameObject* RoomRoot(const engine::World& world);

// Finds the part at `path` below `base`, as a component does when it is created. A part the
// tree lacks (or a missing base) reads as empty and is logged once, naming the component and
// the field, so that the component skips it rather than touching nothing.
engine::ObjectRef FindPart(const engine::Component& owner, const engine::GameObject* base,
                           std::string_view path, std::string_view field);

// Sets the main colour "_Color" of the part's renderer; nothing when it has none.
void SetPartColor(const engine::ObjectRef& part, const engine::Color& color);
// The part's main colour, white when it has no renderer.
engine::Color PartColor(const engine::ObjectRef& part);

}  // namespace game::room
