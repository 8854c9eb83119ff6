#include "game/room/RoomController.h"

namespace game::room {

void RoomController::DescribeDisplayServices(engine::TypeBuilder<RoomController>& b) {
  (void)b;
}

}  // namespace game::room
