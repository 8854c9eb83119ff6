/*
 * Builds the item bar from the shared slot table and carries out the changes to what the player
 * holds. Two tables have to agree: itemInfo gives each item's state and itemTBL the item in each
 * slot, with the cells mirroring the slots. A pickup runs through GetItemProc, SetItemTBL and
 * SetItemField; the ways of giving an item away meet in RemoveItem; a swap goes through
 * ChangeItemInBar or is handed to the zoom board. States and slots are written first and flushed
 * after, and SetDispArrow follows when the number of filled slots may have changed.
 */
#include "game/items/ItemController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRow.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/Tags.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemMessages.h"
#include "game/items/ItemTables.h"
#include "game/items/ZoomItemBoard.h"
#include "game/ui/UIMessages.h"

namespace game {
namespace {

namespace State = Const::ItemInfo;
constexpr const char* kFrameBGPath = "Panel/GameObj/ItemObj/ItemFrameBG";
// The view is wider on 3:4 tablets; elsewhere it gives up room for the arrows when they show.
constexpr float kViewWidth34 = 800.0f;
constexpr float kViewWidth = 600.0f;
constexpr float kViewWidthWithArrows = 580.0f;
constexpr float kViewHeight = 100.0f;
constexpr float kArrowX34 = 410.0f;
constexpr float kArrowX = 305.0f;
// The number of carried items from which the arrows show: nine on 3:4 screens, seven on others.
constexpr int kArrowsFrom34 = 9;
constexpr int kArrowsFrom = 7;

void SetViewSize(const engine::ObjectRef& view, float width) {
  if (view) view->SetSize(glm::vec2(width, kViewHeight));
}

}  // namespace

void ItemController::Describe(engine::TypeBuilder<ItemController>& b) {
  using C = ItemController;
  b.Field("m_GrpItemSlotObj", &C::m_GrpItemSlotObj)
      .Field("m_ArrowObj", &C::m_ArrowObj)
      .Field("m_ItemCell", &C::m_ItemCell)
      .Field("m_ItemCellContentObj", &C::m_ItemCellContentObj)
      .Field("m_ItemScrollViewRT", &C::m_ItemScrollViewRT)
      .Field("m_ItemSprite", &C::m_ItemSprite)
      .Field("m_ItemFrameBGImage", &C::m_ItemFrameBGImage)
      .Field("m_ItemFrameBGColor", &C::m_ItemFrameBGColor)
      .Field("m_ItemFrameBGSecondColor", &C::m_ItemFrameBGSecondColor);
  b.Handler(msgs::InitItemProc, &C::InitItemProc)
      .Handler(msgs::GetItem, &C::GetItem)
      .Handler(msgs::GetAgainItem, &C::GetAgainItem)
      .Handler(msgs::PutItem, &C::PutItem)
      .Handler(msgs::PutItem2, &C::PutItem2)
      .Handler(msgs::DeleteItem, &C::DeleteItem)
      .Handler(msgs::ChangeItem, &C::ChangeItem)
      .Handler(msgs::SetActiveItemSlot, &C::SetActiveItemSlot)
      .Handler(msgs::SetItemFrameBGColor, &C::SetItemFrameBGColor)
      .Handler(msgs::SetItemFrameBGColorSecond, &C::SetItemFrameBGColorSecond)
      .Handler(msgs::UnDispItemCellForScreenShot, &C::UnDispItemCellForScreenShot)
      .Handler(msgs::DispItemCellForScreenShot, &C::DispItemCellForScreenShot)
      .Handler(taps::OnScrollLeft, &C::OnScrollLeft)
      .Handler(taps::OnScrollRight, &C::OnScrollRight);
}

ItemController* ItemController::Find(engine::World& world) {
  engine::GameObject* o = world.FindWithTag(tags::ItemController.name);
  return o ? o->GetComponent<ItemController>() : nullptr;
}

bool ItemController::CheckItemNo(engine::World& world, int item, std::string_view what) {
  // The item tables have room for 40 items, but only the game's items can be carried: a slot
  // holding any other number reads as empty at the next launch, and the item would be lost.
  if (item >= 0 && item < Const::kItemCount) return true;
  world.log().Once(engine::LogLevel::Warning, std::string(what) + ": " + std::to_string(item) +
                                                  " is not an item number (0 to " +
                                                  std::to_string(Const::kItemCount - 1) + ")");
  return false;
}

void ItemController::Awake() {
  engine::SetActive(m_GrpItemSlotObj, true);
  pickupSound_ = gameObject().GetComponent<engine::AudioSource>();
  // A reference set in the scene data wins; the lookup by path is a fallback, and may leave the
  // reference empty, which the color methods allow for.
  if (!m_ItemFrameBGImage) {
    if (engine::GameObject* canvas = world().FindWithTag(tags::CanvasUI.name))
      m_ItemFrameBGImage = engine::ObjectRef(canvas->FindChild(kFrameBGPath));
  }
  // Pads a short list and never cuts a long one: with 12 names, 28 blank ones are added, so
  // numbers 0 to 39 can be looked up and those without a picture give an empty name.
  if (m_ItemSprite.size() < kPictureCount) m_ItemSprite.resize(kPictureCount);
}

std::string ItemController::GetItemImage(int item) const {
  if (item < 0 || static_cast<std::size_t>(item) >= m_ItemSprite.size()) return {};
  return m_ItemSprite[static_cast<std::size_t>(item)];
}

engine::ScrollRow* ItemController::Row() const {
  return m_ItemScrollViewRT ? m_ItemScrollViewRT->GetComponent<engine::ScrollRow>() : nullptr;
}

void ItemController::Relayout() {
  if (engine::ScrollRow* row = Row()) row->Layout();
}

// A child marked as destroyed can still be in the list, and leaving it out keeps removed cells
// from getting messages. The pointers own nothing, so they should not be kept across a call that
// may destroy cells.
std::vector<ItemCell*> ItemController::Cells() const {
  std::vector<ItemCell*> cells;
  if (engine::GameObject* content = m_ItemCellContentObj.get()) {
    for (const auto& child : content->children())
      if (auto* cell = child->GetComponent<ItemCell>(); cell && !child->destroyed())
        cells.push_back(cell);
  }
  return cells;
}

void ItemController::SendToCells(std::string_view message, const engine::Arg& arg) {
  // Copy first: a cell that takes the message may destroy itself.
  std::vector<std::shared_ptr<engine::GameObject>> cells;
  // Holding a shared pointer to each object keeps it alive through the loop, and the check before
  // each send skips a cell that an earlier message has destroyed.
  for (ItemCell* cell : Cells()) cells.push_back(cell->gameObject().Self());
  for (const auto& cell : cells)
    if (!cell->destroyed()) world().Send(cell.get(), message, arg);
}

int ItemController::CarriedCount() const {
  return itemtables::CountCarried(ApplicationController::Shared());
}

bool ItemController::ArrowsShown() const {
  return m_ArrowObj && m_ArrowObj->activeSelf();
}

// ------------------------------------------------------------------ building the bar

void ItemController::InitItemProc() {
  // May run again on a filled bar: the old cells are destroyed and one is made for each filled
  // slot, in slot order with holes skipped. The tables are only read here.
  const GameState& gs = ApplicationController::Shared();
  engine::SetActive(m_GrpItemSlotObj, true);
  SetViewSize(m_ItemScrollViewRT, gs.onAspect34 ? kViewWidth34 : kViewWidth);
  if (m_ArrowObj) {
    // One offset serves both arrows with opposite signs: 305 puts the right one at 305 and the
    // left one at -305.
    const float x = gs.onAspect34 ? kArrowX34 : kArrowX;
    if (engine::GameObject* r = m_ArrowObj->FindChild("Robj")) r->localPosition = {x, 0, 0};
    if (engine::GameObject* l = m_ArrowObj->FindChild("Lobj")) l->localPosition = {-x, 0, 0};
  }
  SetItemFrameBGColor();
  if (engine::GameObject* content = m_ItemCellContentObj.get()) {
    // A copy of the list, since destroying children may change the list being walked.
    const auto children = content->children();
    for (const auto& child : children) world().Destroy(child.get());
  }
  // Puts the arrows and the view width back to the short-bar state first; SetDispArrow at the end
  // decides from the number of carried items.
  SetActiveArrowObj(false);
  for (int item : gs.itemTBL)
    if (item != Const::kEmptySlot) AddCell(item);
  if (engine::ScrollRow* row = Row()) row->ScrollToStart();
  SetDispArrow();
}

void ItemController::AddCell(int item) {
  engine::GameObject* content = m_ItemCellContentObj.get();
  if (!content) return;
  engine::GameObject* cell = world().Instantiate(m_ItemCell, content);
  if (!cell) return;
  // Without this message the cell would keep the number and picture of its template. The layout
  // comes after it because SetItemNo may resize the picture.
  SendTo(cell, msgs::SetItemNo, item);
  Relayout();
}

// Off 3:4, six items show no arrows; the seventh brings them up and narrows the view from 600 to
// 580, and falling back to six undoes both.
void ItemController::SetDispArrow() {
  const bool wide = ApplicationController::Shared().onAspect34;
  SetActiveArrowObj(CarriedCount() >= (wide ? kArrowsFrom34 : kArrowsFrom));
}

void ItemController::SetActiveArrowObj(bool active) {
  engine::SetActive(m_ArrowObj, active);
  // On 3:4 the view keeps the width InitItemProc gave it, with or without arrows. The layout below
  // runs in both cases, after any change of width.
  if (!ApplicationController::Shared().onAspect34)
    SetViewSize(m_ItemScrollViewRT, active ? kViewWidthWithArrows : kViewWidth);
  Relayout();
}

// ------------------------------------------------------------------ picking up

void ItemController::GetItem(int item) {
  if (!CheckItemNo(world(), item, "GetItem")) return;
  if (pickupSound_) pickupSound_->Play();
  // The room is told before the item enters the bar, and the zoom board is asked for last, when
  // state and slot are already saved.
  SendToTag(tags::RoomController, msgs::UnDispGetItemObj, item);
  GetItemProc(item);
  SendToTag(tags::UIController, msgs::DispZoomItemBoard,
            ZoomItemInfo(item, Const::ZoomItemType::GET_ITEM));
}

void ItemController::GetAgainItem(int item) {
  // Enters the item in the bar like GetItem, but without the sound, the message to the room or the
  // zoom board.
  if (!CheckItemNo(world(), item, "GetAgainItem")) return;
  GetItemProc(item);
}

void ItemController::GetItemProc(int item) {
  GameState& gs = ApplicationController::Shared();
  // Set even for an item already carried, so one that was selected or zoomed goes back to plain
  // carried. The number is used as an index unchecked; callers have tested it with CheckItemNo.
  gs.itemInfo[static_cast<std::size_t>(item)] = State::GET_ITEM;
  itemtables::WriteItemInfo(world().store(), gs);
  SetItemTBL(item);
  // The state and the slot are committed together.
  world().store().Flush();
  SetDispArrow();
}

void ItemController::SetItemTBL(int item) {
  GameState& gs = ApplicationController::Shared();
  // An item already in the bar keeps its one slot and cell; a second would double it.
  if (int slot = itemtables::FindSlot(gs, item); slot >= 0) {
    // The state has just become GET_ITEM, so this hides the frame the item's cell may still show
    // from an earlier selection.
    SendToCells(msgs::UnDispFrameImageFromZoomBoard.name);
    return;
  }
  // Closes the holes left by removed items while keeping the order: 4, empty, 7, empty becomes 4,
  // 7, empty, empty, and the new item goes into the third slot. Filling the first hole instead
  // would put it ahead of items picked up earlier.
  auto end = std::stable_partition(gs.itemTBL.begin(), gs.itemTBL.end(),
                                   [](int v) { return v != Const::kEmptySlot; });
  std::fill(end, gs.itemTBL.end(), Const::kEmptySlot);
  const int slot = itemtables::FindSlot(gs, Const::kEmptySlot);
  // With no empty slot there was no hole to close either, so the table is unchanged and needs no
  // writing. The item keeps its GET_ITEM state but gets no cell.
  if (slot < 0) {
    world().log().Warning("the item bar is full: item " + std::to_string(item) +
                          " is carried without a slot");
    return;
  }
  gs.itemTBL[static_cast<std::size_t>(slot)] = item;
  SetItemField(slot);
}

void ItemController::SetItemField(int slot) {
  const GameState& gs = ApplicationController::Shared();
  AddCell(gs.itemTBL[static_cast<std::size_t>(slot)]);
  // All slots are written, not just the new one, because closing holes may have moved several. The
  // flush is left to GetItemProc, which has written the states before.
  itemtables::WriteAllSlots(world().store(), gs);
}

// ------------------------------------------------------------------ giving away

void ItemController::PutItem(int item) {
  if (CheckItemNo(world(), item, "PutItem")) RemoveItem(item, State::PUT_ITEM);
}

void ItemController::PutItem2(int item) {
  if (CheckItemNo(world(), item, "PutItem2")) RemoveItem(item, State::PUT_ITEM2);
}

void ItemController::DeleteItem(int item) {
  if (CheckItemNo(world(), item, "DeleteItem")) RemoveItem(item, State::DELETE_ITEM);
}

// The common end of PutItem, PutItem2 and DeleteItem, which differ just in the state they leave
// behind. The item may have no slot or cell at all; its state is still changed and saved.
void ItemController::RemoveItem(int item, int state) {
  GameState& gs = ApplicationController::Shared();
  // State comes before the cells are told: a matching cell flushes the store as soon as it has
  // emptied its slot, and that flush should already include the new state.
  gs.itemInfo[static_cast<std::size_t>(item)] = state;
  itemtables::WriteItemInfo(world().store(), gs);
  // Each cell empties its own slot; the flush below commits the state with it.
  SendToCells(msgs::DeleteItem.name, item);
  // A slot that no cell showed is emptied all the same, so no slot points at an item given away.
  if (int slot = itemtables::FindSlot(gs, item); slot >= 0) {
    gs.itemTBL[static_cast<std::size_t>(slot)] = Const::kEmptySlot;
    itemtables::WriteSlot(world().store(), gs, slot);
  }
  world().store().Flush();
  SetDispArrow();
}

void ItemController::ChangeItem(const ChangeItemInfo& info) {
  if (!CheckItemNo(world(), info.beforeItemNo, "ChangeItem") ||
      !CheckItemNo(world(), info.afterItemNo, "ChangeItem"))
    return;
  // An item changed into itself would count as already carried in ChangeItemInBar, which would
  // then remove it from the bar.
  if (info.beforeItemNo == info.afterItemNo) return;
  GameState& gs = ApplicationController::Shared();
  // A zoom board showing the old item changes with it, and keeps the new one zoomed.
  // Every zoom board carries the board tag; only the item zoom board shows a carried item.
  engine::GameObject* board = world().FindWithTag(tags::ZoomItemBoard.name);
  if (board && board->GetComponent<ZoomItemBoard>() &&
      gs.itemInfo[static_cast<std::size_t>(info.beforeItemNo)] == State::ZOOM_ITEM) {
    // The whole change is left to the board. Going on to the code below as well would set the new
    // item to GET_ITEM and lose the zoomed state.
    SendTo(board, msgs::ChangeItemProc, info);
    return;
  }
  ChangeItemInBar(info, State::GET_ITEM);
  // The new item is not selected: only a selected item keeps its frame.
  SendToCells(msgs::UnDispFrameImageFromZoomBoard.name);
}

// Uses both numbers as indexes without testing them, so a caller has to do that first, as
// ChangeItem does.
void ItemController::ChangeItemInBar(const ChangeItemInfo& info, int newState) {
  GameState& gs = ApplicationController::Shared();
  // Both lookups come before any change, because RemoveItem below empties the old slot. With slots
  // 2, 5, 8, changing 5 into 9 gives 2, 9, 8; changing 5 into 8 leaves 2, empty, 8.
  const int slot = itemtables::FindSlot(gs, info.beforeItemNo);
  const bool afterCarried = itemtables::FindSlot(gs, info.afterItemNo) >= 0;
  if (slot < 0 || afterCarried) {
    // Nothing to take over, or the new item has its own slot already: the old item is used up
    // and the new one is carried the ordinary way, never twice.
    RemoveItem(info.beforeItemNo, State::DELETE_ITEM);
    if (!afterCarried) GetItemProc(info.afterItemNo);
    // Comes after GetItemProc, which sets GET_ITEM and would otherwise overwrite the state the
    // caller asked for.
    gs.itemInfo[static_cast<std::size_t>(info.afterItemNo)] = newState;
    itemtables::WriteItemInfo(world().store(), gs);
    world().store().Flush();
    return;
  }
  // From here the new item takes over the slot in place. The number of filled slots stays the
  // same, so the arrows and the view width need no update.
  gs.itemInfo[static_cast<std::size_t>(info.beforeItemNo)] = State::DELETE_ITEM;
  gs.itemInfo[static_cast<std::size_t>(info.afterItemNo)] = newState;
  itemtables::WriteItemInfo(world().store(), gs);
  gs.itemTBL[static_cast<std::size_t>(slot)] = info.afterItemNo;
  itemtables::WriteSlot(world().store(), gs, slot);
  world().store().Flush();
  // Sent once the tables are saved; the cell still holding the old number takes the new one and
  // its picture. Its frame is left alone, so ChangeItem clears it afterwards.
  SendToCells(msgs::ChangeItemImage.name, info);
}

// ------------------------------------------------------------------ showing

void ItemController::SetActiveItemSlot(bool active) {
  engine::SetActive(m_GrpItemSlotObj, active);
}

void ItemController::SetItemFrameBGColor() {
  if (auto* image =
          m_ItemFrameBGImage ? m_ItemFrameBGImage->GetComponent<engine::Image>() : nullptr)
    image->m_Color = m_ItemFrameBGColor;
}

// Lasts until SetItemFrameBGColor runs again, which InitItemProc also does, so rebuilding the bar
// brings back the first color.
void ItemController::SetItemFrameBGColorSecond() {
  if (auto* image =
          m_ItemFrameBGImage ? m_ItemFrameBGImage->GetComponent<engine::Image>() : nullptr)
    image->m_Color = m_ItemFrameBGSecondColor;
}

void ItemController::UnDispItemCellForScreenShot() {
  for (ItemCell* cell : Cells()) cell->gameObject().SetActive(false);
}

// Works because Cells also lists inactive children; a search limited to active ones would not find
// the cells hidden for the picture. It turns on every cell, whatever its state was before.
void ItemController::DispItemCellForScreenShot() {
  for (ItemCell* cell : Cells()) cell->gameObject().SetActive(true);
}

void ItemController::OnScrollLeft() {
  if (engine::ScrollRow* row = Row()) row->ScrollLeft();
}

void ItemController::OnScrollRight() {
  if (engine::ScrollRow* row = Row()) row->ScrollRight();
}

}  // namespace game
