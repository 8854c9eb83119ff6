#include "game/room/RoomController.h"

namespace game::room {

void RoomController::DescribeTunnelSteps(engine::TypeBuilder<RoomController>& b) {
  (void)b;
}

}  // namespace game::room
