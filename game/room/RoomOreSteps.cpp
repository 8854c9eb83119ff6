#include "game/room/RoomController.h"

namespace game::room {

void RoomController::DescribeOreSteps(engine::TypeBuilder<RoomController>& b) {
  (void)b;
}

}  // namespace game::room
