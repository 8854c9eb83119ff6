/*
 * Runs the close-up of a carried item. DispItem sets the item and its picture, a tap on the
 * picture may combine it with the selected item, and closing hands it back to carried.
 * Combinations are decided from the shared item states, one item in ZOOM_ITEM and the other in
 * SELECT_ITEM, while the closed mission memo is recognised by m_ItemNo alone. The bar is changed
 * through messages or directly through ItemController.
 */
#include "game/items/ZoomItemBoard.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/items/ItemController.h"
#include "game/items/ItemMessages.h"
#include "game/items/ZoomBoardSteps.h"
#include "game/navigation/SetCameraPos.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {
namespace Item = Const::Item;
namespace State = Const::ItemInfo;
}  // namespace

void ZoomItemBoard::Describe(engine::TypeBuilder<ZoomItemBoard>& b) {
  using Z = ZoomItemBoard;
  b.Field("m_ItemImage", &Z::m_ItemImage)
      .Field("m_CloseImageObj", &Z::m_CloseImageObj)
      .Field("m_ItemNo", &Z::m_ItemNo);
  b.Handler(msgs::DispItem, &Z::DispItem)
      .Handler(msgs::ChangeItemProc, &Z::ChangeItemProc)
      .Handler(taps::OnItemButton, &Z::OnItemButton)
      .Handler(taps::OnCloseButton, &Z::OnCloseButton);
}

void ZoomItemBoard::Start() {
  SendToTag(tags::UIController, msgs::UnDispMenuButtonForZoomBoard);
}

void ZoomItemBoard::ShowPicture(int item) {
  // The sprite goes to the object authored in m_ItemImage, whereas DispItem resizes the child
  // named "ItemImage"; the two are looked up separately.
  auto* image = m_ItemImage ? m_ItemImage->GetComponent<engine::Image>() : nullptr;
  ItemController* bar = ItemController::Find(world());
  if (image && bar) image->m_Sprite = bar->GetItemImage(item);
}

void ZoomItemBoard::DispItem(const ZoomItemInfo& info) {
  m_ItemNo = info.itemNo;
  ShowPicture(m_ItemNo);
  if (engine::GameObject* picture = gameObject().FindChild("ItemImage")) {
    const ItemSize size = RoomItemSize::Get(world(), m_ItemNo);
    // Both sides must be above zero, or the picture keeps its present size: 300 by 0 changes
    // nothing.
    if (size.zoomsizex > 0 && size.zoomsizey > 0)
      picture->SetSize(
          glm::vec2(static_cast<float>(size.zoomsizex), static_cast<float>(size.zoomsizey)));
  }
}

void ZoomItemBoard::ChangeItemProc(const ChangeItemInfo& info) {
  // Both numbers are checked before anything changes, so one bad number leaves the board and the
  // bar as they were.
  if (!ItemController::CheckItemNo(world(), info.beforeItemNo, "ChangeItemProc") ||
      !ItemController::CheckItemNo(world(), info.afterItemNo, "ChangeItemProc"))
    return;
  m_ItemNo = info.afterItemNo;
  // The new picture keeps the old one's size.
  ShowPicture(m_ItemNo);
  // ZOOM_ITEM is passed because the new item is still on this board, and ReleaseZoomedItem looks
  // for that state on closing.
  if (ItemController* bar = ItemController::Find(world()))
    bar->ChangeItemInBar(info, State::ZOOM_ITEM);
}

void ZoomItemBoard::OnItemButton() {
  const GameState& gs = ApplicationController::Shared();
  const auto is = [&gs](int item, int state) { return IsItemInState(gs, item, state); };
  // The pair works either way round: whichever of the two is zoomed, the other must be selected.
  // Both orders give ISU and raise event 10.
  if (is(Item::KOWARETA_ISU, State::ZOOM_ITEM) && is(Item::TOMARI_KI, State::SELECT_ITEM)) {
    Combine(Item::KOWARETA_ISU, Item::TOMARI_KI, Item::ISU, kMendChairEvent);
  } else if (is(Item::TOMARI_KI, State::ZOOM_ITEM) && is(Item::KOWARETA_ISU, State::SELECT_ITEM)) {
    Combine(Item::TOMARI_KI, Item::KOWARETA_ISU, Item::ISU, kMendChairEvent);
  } else if ((is(Item::BIG_DIAMOND, State::ZOOM_ITEM) &&
              is(Item::JEWEL_LOUPE, State::SELECT_ITEM)) ||
             (is(Item::JEWEL_LOUPE, State::ZOOM_ITEM) &&
              is(Item::BIG_DIAMOND, State::SELECT_ITEM))) {
    LookThroughLoupe();
  } else if (m_ItemNo == Item::MISSION_MEMO_CLOSE) {
    // This branch needs no selected item. The memo leaves the bar, its own board is requested and
    // this one goes without passing through Close.
    SendToTag(tags::ItemController, msgs::DeleteItem, Item::MISSION_MEMO_CLOSE);
    SendToTag(tags::AudioMixerController, msgs::PlayOpenMemoSound);
    SendToTag(tags::UIController, msgs::DispZoomMissionMemoBoard);
    world().Destroy(&gameObject());
  }
}

void ZoomItemBoard::Combine(int first, int second, int result, int eventNo) {
  // Both parts are deleted before the result is picked up, so their slots can be free for it even
  // when the bar was full: two items leave, one enters.
  SendToTag(tags::ItemController, msgs::DeleteItem, first);
  SendToTag(tags::ItemController, msgs::DeleteItem, second);
  // The result is picked up with its sound and its own board, which replaces this one.
  SendToTag(tags::ItemController, msgs::GetItem, result);
  ApplicationController::Shared().SaveEventInfoProc(world().store(), eventNo);
  world().Destroy(&gameObject());
}

// Puts both items back to carried and saves the table once, so neither stays zoomed or selected.
// This board is not destroyed here; when it is closed later, ReleaseZoomedItem finds nothing to
// save unless an item has been zoomed again.
void ZoomItemBoard::LookThroughLoupe() {
  GameState& gs = ApplicationController::Shared();
  gs.itemInfo[Item::BIG_DIAMOND] = State::GET_ITEM;
  gs.itemInfo[Item::JEWEL_LOUPE] = State::GET_ITEM;
  gs.SaveItemInfoProc(world().store());
  if (ItemController* bar = ItemController::Find(world()))
    bar->SendToCells(msgs::UnDispFrameImageFromZoomBoard.name);
  SendToTag(tags::UIController, msgs::DispJewelLoupeBoard);
}

void ZoomItemBoard::OnCloseButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  zoomboard::CloseWithPunch(*this, m_CloseImageObj, [this] { Close(); });
}

// Combine and the memo branch skip this, since they have already asked for the zoomed item to be
// deleted.
void ZoomItemBoard::Close() {
  zoomboard::ReleaseZoomedItem(world());
  SendToTag(tags::UIController, msgs::DispMenuButtonForZoomBoard);
  world().Destroy(&gameObject());
}

}  // namespace game
