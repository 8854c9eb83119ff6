/*
 * Shows one carried item in the bar and moves it through its states as it is tapped: from carried
 * to selected, then to zoomed with the zoom board opened. The cell itself holds just the item
 * number, the picture and the frame; the state lives in the shared itemInfo table and the slot in
 * itemTBL, both reached through the number. Work arrives as messages, including those the item
 * controller sends to its cells, and ShowPicture asks that controller for the picture name.
 */
#include "game/items/ItemCell.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/CoreMessages.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/items/ItemController.h"
#include "game/items/ItemMessages.h"
#include "game/items/ItemTables.h"
#include "game/navigation/SetCameraPos.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {
namespace State = Const::ItemInfo;
}  // namespace

void ItemCell::Describe(engine::TypeBuilder<ItemCell>& b) {
  using C = ItemCell;
  b.Field("m_EmptyImage", &C::m_EmptyImage)
      .Field("m_ItemImage", &C::m_ItemImage)
      .Field("m_FrameImageObj", &C::m_FrameImageObj)
      .Field("m_ItemNo", &C::m_ItemNo);
  b.Handler(msgs::SetItemNo, &C::SetItemNo)
      .Handler(msgs::UnDispFrameImage, &C::UnDispFrameImage)
      .Handler(msgs::UnDispFrameImageFromZoomBoard, &C::UnDispFrameImageFromZoomBoard)
      .Handler(msgs::DeleteItem, &C::DeleteItem)
      .Handler(msgs::DeleteItemPointingAtItemNo, &C::DeleteItemPointingAtItemNo)
      .Handler(msgs::ChangeItemImage, &C::ChangeItemImage)
      .Handler(msgs::ReplaceItemNo, &C::ReplaceItemNo)
      .Handler(taps::OnItemButton, &C::OnItemButton);
}

void ItemCell::ShowFrame(bool shown) {
  engine::SetActive(m_FrameImageObj, shown);
}

bool ItemCell::FrameShown() const {
  return m_FrameImageObj && m_FrameImageObj->activeSelf();
}

std::string ItemCell::Picture() const {
  auto* image = m_ItemImage ? m_ItemImage->GetComponent<engine::Image>() : nullptr;
  return image ? image->m_Sprite : std::string();
}

// Falls back to m_EmptyImage when there is no bar, when the number lies outside its picture list,
// or when the entry is blank.
void ItemCell::ShowPicture(int item) {
  auto* image = m_ItemImage ? m_ItemImage->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  ItemController* bar = ItemController::Find(world());
  std::string picture = bar ? bar->GetItemImage(item) : std::string();
  image->m_Sprite = picture.empty() ? m_EmptyImage : std::move(picture);
}

void ItemCell::SetItemNo(int item) {
  // A cell given its item shows no selection (a restored bar shows none). Done here rather than
  // before the cell's first frame: a cell made inside a hidden bar starts only when the bar is
  // shown again, and would then hide the frame of an item selected in the meantime.
  ShowFrame(false);
  m_ItemNo = item;
  ShowPicture(item);
  if (engine::GameObject* picture = gameObject().FindChild("ItemImage")) {
    const ItemSize size = RoomItemSize::Get(world(), item);
    // An item without a row keeps the template's size rather than vanishing.
    if (size.sizex > 0 && size.sizey > 0)
      picture->SetSize(glm::vec2(static_cast<float>(size.sizex), static_cast<float>(size.sizey)));
  }
}

void ItemCell::UnDispFrameImage() {
  ShowFrame(false);
}

// Sent to all cells at once, this clears stale frames while the cell of a selected item keeps its
// own.
void ItemCell::UnDispFrameImageFromZoomBoard() {
  if (!IsItemInState(ApplicationController::Shared(), m_ItemNo, State::SELECT_ITEM))
    ShowFrame(false);
}

void ItemCell::DeleteItem(int item) {
  // The message goes to every cell of the bar, so the others have to ignore it.
  if (item != m_ItemNo) return;
  GameState& gs = ApplicationController::Shared();
  // The slot is left as a hole and the later ones do not move up: removing 5 from 3, 5, 7 leaves
  // 3, empty, 7. SetItemTBL in the controller closes the hole when the next new item comes in.
  if (int slot = itemtables::FindSlot(gs, m_ItemNo); slot >= 0) {
    gs.itemTBL[static_cast<std::size_t>(slot)] = Const::kEmptySlot;
    itemtables::WriteSlot(world().store(), gs, slot);
    world().store().Flush();
  }
  world().Destroy(&gameObject());
}

// The cell object stays, and with it its place in the row and its frame. The frame is not touched
// here, so a sender that wants it hidden must ask for that separately.
void ItemCell::ChangeItemImage(const ChangeItemInfo& info) {
  if (m_ItemNo != info.beforeItemNo) return;
  m_ItemNo = info.afterItemNo;
  ShowPicture(m_ItemNo);
}

// Changes the number alone; the picture on show stays as it is.
void ItemCell::ReplaceItemNo(const ChangeItemInfo& info) {
  if (m_ItemNo == info.beforeItemNo) m_ItemNo = info.afterItemNo;
}

void ItemCell::OnItemButton() {
  GameState& gs = ApplicationController::Shared();
  if (gs.onMoveLock) return;
  if (m_ItemNo < 0 || m_ItemNo >= Const::kItemInfoCount) return;
  SendToTag(tags::AudioMixerController, msgs::PlaySystemButtonTapSound);
  // A reference into the shared table, so the assignments below change the item's state for all
  // readers, not a local copy.
  auto& state = gs.itemInfo[static_cast<std::size_t>(m_ItemNo)];
  ItemController* bar = ItemController::Find(world());
  if (state == State::GET_ITEM) {
    // The clearing message reaches this cell too, which is why its own frame is shown after it and
    // not before.
    if (bar)
      bar->SendToCells(msgs::UnDispFrameImage.name);
    else
      SendToAllTagged(tags::ItemCell, msgs::UnDispFrameImage);
    // Keeps at most one item in the bar selected: with 3 selected, a tap on 5 puts 3 back to
    // GET_ITEM before 5 becomes SELECT_ITEM. An empty slot names no item and must not be used as
    // an index.
    for (int item : gs.itemTBL) {
      if (item == Const::kEmptySlot) continue;
      auto& other = gs.itemInfo[static_cast<std::size_t>(item)];
      if (other == State::SELECT_ITEM) other = State::GET_ITEM;
    }
    ShowFrame(true);
    state = State::SELECT_ITEM;
    gs.SaveItemInfoProc(world().store());
  } else if (state == State::SELECT_ITEM) {
    // An item still marked as zoomed goes back to carried first, so the bar has one zoomed item at
    // a time.
    for (int item : gs.itemTBL) {
      if (item == Const::kEmptySlot) continue;
      auto& other = gs.itemInfo[static_cast<std::size_t>(item)];
      if (other == State::ZOOM_ITEM) other = State::GET_ITEM;
    }
    state = State::ZOOM_ITEM;
    gs.SaveItemInfoProc(world().store());
    SendToTag(tags::UIController, msgs::DispZoomItemBoard,
              ZoomItemInfo(m_ItemNo, Const::ZoomItemType::ZOOM_ITEM));
  }
}

}  // namespace game
