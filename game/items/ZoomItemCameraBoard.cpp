/*
 * Shows an item's model through the room's item camera group. Awake finds the group and the close
 * button by fixed child names and switches the group on; DispStart needs those references, so it
 * must come later. Closing releases the zoomed item, switches the model and the group off, and
 * destroys the board.
 */
#include "game/items/ZoomItemCameraBoard.h"

#include "engine/scene/World.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"
#include "game/ui/UIMessages.h"

namespace game {

void ZoomItemCameraBoard::Describe(engine::TypeBuilder<ZoomItemCameraBoard>& b) {
  using Z = ZoomItemCameraBoard;
  b.Handler(msgs::DispStart, &Z::DispStart).Handler(taps::OnCloseButton, &Z::OnCloseButton);
}

void ZoomItemCameraBoard::Awake() {
  m_CloseImageObj = engine::ObjectRef(gameObject().FindChild("CloseButton/Image"));
  m_CloseButtonObj = engine::ObjectRef(gameObject().FindChild("CloseButton"));
  m_ItemCameraGrpObj = engine::ObjectRef(zoomboard::ItemCameraGroup(world()));
  engine::SetActive(m_ItemCameraGrpObj, true);
}

void ZoomItemCameraBoard::Start() {
  SendToTag(tags::UIController, msgs::UnDispMenuButtonForZoomBoard);
}

void ZoomItemCameraBoard::DispStart(const std::string& model) {
  // The models share one group, so one shown earlier is hidden before the new one appears.
  if (m_ItemCameraGrpObj) zoomboard::HideItemModels(*m_ItemCameraGrpObj.get());
  engine::GameObject* room = world().FindWithTag(tags::RoomController.name);
  // The name is the last step of the path: "Key" is looked up as "ItemCameraGrp/itemObj/Key" below
  // the room.
  engine::GameObject* found = room ? room->FindChild("ItemCameraGrp/itemObj/" + model) : nullptr;
  if (!found)
    world().log().Once(engine::LogLevel::Warning, "DispStart: no item model \"" + model + "\"");
  m_ItemObj = engine::ObjectRef(found);
  engine::SetActive(m_ItemObj, true);
  // Switched on even when no model was found, so the board can still be closed.
  engine::SetActive(m_CloseButtonObj, true);
}

void ZoomItemCameraBoard::OnCloseButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  zoomboard::CloseWithPunch(*this, m_CloseImageObj, [this] {
    zoomboard::ReleaseZoomedItem(world());
    SendToTag(tags::UIController, msgs::DispMenuButtonForZoomBoard);
    // The model and group belong to the room and outlive the board, so both must be switched off
    // here.
    engine::SetActive(m_ItemObj, false);
    engine::SetActive(m_ItemCameraGrpObj, false);
    world().Destroy(&gameObject());
  });
}

}  // namespace game
