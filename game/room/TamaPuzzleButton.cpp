#include "game/room/TamaPuzzleButton.h"

#include "engine/scene/GameObject.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void TamaPuzzleButton::Describe(engine::TypeBuilder<TamaPuzzleButton>& b) {
  b.Field("m_ButtonNo", &TamaPuzzleButton::m_ButtonNo)
      .Field("m_SendObj", &TamaPuzzleButton::m_SendObj);
  b.Handler(taps::OnPuzzleButton, &TamaPuzzleButton::OnPuzzleButton);
}

void TamaPuzzleButton::OnPuzzleButton() {
  // The receiver's message has this tap's name: a forwarder aimed at itself, or at one that
  // forwards back, would pass the tap round for ever. It goes once round at most.
  if (!m_SendObj || forwarding_) return;
  forwarding_ = true;
  SendTo(m_SendObj.get(), msgs::OnPuzzleButton, m_ButtonNo);
  forwarding_ = false;
}

}  // namespace game::room
