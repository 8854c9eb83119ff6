#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// A room object below the object tagged "RoomController": by its child path, else the first
// object of that name anywhere below it (the room's objects may sit in groups). nullptr when
// there is none.
engine::GameObject* FindRoomObject(const engine::World& world, std::string_view path);

}  // namespace game
