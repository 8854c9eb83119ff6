#include "game/room/LastDoor.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/scene/GameObject.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void LastDoor::Describe(engine::TypeBuilder<LastDoor>& b) {
  b.Field("m_OpenAngle", &LastDoor::m_OpenAngle).Field("m_OpenTime", &LastDoor::m_OpenTime);
  b.Handler(msg::OpenTobira, &LastDoor::OpenTobira);
}

void LastDoor::OpenTobira() {
  SendToTag(tag::UIController, msg::UnDispMenuButton);
  SendToTag(tag::PanelWall, msg::UnDispMoveButton);
  SendToTag(tag::ItemController, msg::SetActiveItemSlot, false);
  SendToTag(tag::AudioMixerController, msg::PlayOpenDoorSound);
  engine::NewTweenOn(gameObject())
      .Append(engine::WorldRotateTweener(gameObject(), m_OpenAngle, m_OpenTime))
      .OnComplete([this] { SendToTag(tag::UIController, msg::DispGameClear); });
}

}  // namespace game::room
