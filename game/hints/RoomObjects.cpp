/*
 * Finds a room object by exact child path first and, for a plain name, by a search through the
 * whole tree below the room.
 */
#include "game/hints/RoomObjects.h"

#include "engine/scene/World.h"
#include "game/core/Tags.h"

namespace game {
namespace {

// Depth first: a match deep inside the first child wins over a later sibling.
engine::GameObject* FindByName(const engine::GameObject& under, std::string_view name) {
  for (const auto& child : under.children()) {
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::GameObject* FindRoomObject(const engine::World& world, std::string_view path) {
  engine::GameObject* room = world.FindWithTag(tags::RoomController);
  if (!room || path.empty()) return nullptr;
  if (engine::GameObject* o = room->FindChild(path)) return o;
  // A path with a slash cannot match a single object's name.
  if (path.find('/') != std::string_view::npos) return nullptr;
  return FindByName(*room, path);
}

}  // namespace game
