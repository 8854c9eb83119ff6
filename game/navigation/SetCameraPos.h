#pragma once

#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/Data.h"
#include "game/navigation/ScreenCameraInfo.h"

namespace engine {
class World;
}

namespace game {

// Camera views by key from the camera table "Data/RoomCameraPos": screen numbers, and the
// non-screen views 1 (title), 9 (clear) and 99 (second clear).
class SetCameraPos {
 public:
  static constexpr const char* kTableName = "Data/RoomCameraPos";

  // The view of the first row whose `screen` equals the key; the default view without one.
  static ScreenCameraInfo ScreenPos(engine::World& world, int key);
  static ScreenCameraInfo ScreenPos(const engine::Data& table, int key);
  // Places the main camera at the view at once, with the field of view for the screen shape.
  static void PlaceCamera(engine::World& world, const ScreenCameraInfo& view);
  // Checks the table's form: sheets with rows of ten numbers, screen an integer.
  static void Validate(const engine::Data& table, std::vector<engine::ContentError>& errors);
};

// Sizes of the item pictures from "Data/RoomItemSize": row i belongs to item i.
struct ItemSize {
  int sizex = 0;
  int sizey = 0;
  int zoomsizex = 0;
  int zoomsizey = 0;
};

class RoomItemSize {
 public:
  static constexpr const char* kTableName = "Data/RoomItemSize";
  static ItemSize Get(engine::World& world, int item);
  static void Validate(const engine::Data& table, std::vector<engine::ContentError>& errors);
};

}  // namespace game
