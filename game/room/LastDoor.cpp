/*
 * Runs the end of the game from one message: it takes the controls away, plays the door sound and
 * swings the door, then asks for the game-clear display once the swing completes.
 */
#include "game/room/LastDoor.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/scene/GameObject.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void LastDoor::Describe(engine::TypeBuilder<LastDoor>& b) {
  b.Field("m_OpenAngle", &LastDoor::m_OpenAngle).Field("m_OpenTime", &LastDoor::m_OpenTime);
  b.Handler(msgs::OpenTobira, &LastDoor::OpenTobira);
}

void LastDoor::OpenTobira() {
  // The controls go before the tween starts, so that they are gone for the whole swing.
  SendToTag(tags::UIController, msgs::UnDispMenuButton);
  SendToTag(tags::PanelWall, msgs::UnDispMoveButton);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, false);
  SendToTag(tags::AudioMixerController, msgs::PlayOpenDoorSound);
  engine::NewTweenOn(gameObject())
      .Append(engine::WorldRotateTweener(gameObject(), m_OpenAngle, m_OpenTime))
      .OnComplete([this] { SendToTag(tags::UIController, msgs::DispGameClear); });
}

}  // namespace game::room
