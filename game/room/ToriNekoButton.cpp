/*
 * Passes a tap on to the parent object as msgs::OnToriNekoButton, with this button's number; a
 * button that has no parent drops the tap.
 */
#include "game/room/ToriNekoButton.h"

#include "engine/scene/GameObject.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void ToriNekoButton::Describe(engine::TypeBuilder<ToriNekoButton>& b) {
  b.Field("m_ButtonNo", &ToriNekoButton::m_ButtonNo);
  b.Handler(taps::OnToriNekoButton, &ToriNekoButton::OnToriNekoButton);
}

void ToriNekoButton::OnToriNekoButton() {
  if (engine::GameObject* parent = gameObject().parent())
    SendTo(parent, msgs::OnToriNekoButton, m_ButtonNo);
}

}  // namespace game::room
