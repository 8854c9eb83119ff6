#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/items/ItemRecords.h"

namespace engine {
class AudioSource;
class Image;
class ScrollRow;
class World;
}  // namespace engine

namespace game {

class ItemCell;

// The item bar: the items the player carries, one cell each in slot order, and the two shared
// tables it keeps in step with them, the item states (`itemInfo`) and the slots (`itemTBL`).
// Every change to either table is saved and flushed at once, so the bar a relaunch rebuilds is
// the bar the player left.
class ItemController : public engine::Component {
 public:
  engine::ObjectRef m_GrpItemSlotObj;
  engine::ObjectRef m_ArrowObj;
  std::string m_ItemCell = "Parts/ItemCell";
  engine::ObjectRef m_ItemCellContentObj;
  engine::ObjectRef m_ItemScrollViewRT;
  // Picture name of each item number, in the bar and on the zoom board.
  std::vector<std::string> m_ItemSprite;
  engine::ObjectRef m_ItemFrameBGImage;
  engine::Color m_ItemFrameBGColor = engine::Color::White();
  engine::Color m_ItemFrameBGSecondColor = engine::Color::White();

  static void Describe(engine::TypeBuilder<ItemController>& b);
  void Awake() override;

  void InitItemProc();
  void GetItem(int item);
  void GetAgainItem(int item);
  void PutItem(int item);
  void PutItem2(int item);
  void DeleteItem(int item);
  // An item turned into another where it lies in the bar: the old one is used up, the new one
  // takes its slot and its cell.
  void ChangeItem(const ChangeItemInfo& info);
  void SetActiveItemSlot(bool active);
  void SetItemFrameBGColor();
  void SetItemFrameBGColorSecond();
  void UnDispItemCellForScreenShot();
  void DispItemCellForScreenShot();
  void OnScrollLeft();
  void OnScrollRight();

  // The picture of an item; empty when it has none.
  std::string GetItemImage(int item) const;
  // The cells of the bar in display order, hidden ones included.
  std::vector<ItemCell*> Cells() const;
  // Sends a message to every cell, also while the bar is hidden, where a lookup by tag would
  // miss them.
  void SendToCells(std::string_view message, const engine::Arg& arg = {});
  // Moves an item into another one's slot and cell; the new item takes `newState`.
  void ChangeItemInBar(const ChangeItemInfo& info, int newState);
  // The number of filled slots.
  int CarriedCount() const;
  bool ArrowsShown() const;

  // The controller of the world's bar, or nullptr.
  static ItemController* Find(engine::World& world);
  // Whether an item number can index the item tables; logs a wrong one once.
  static bool CheckItemNo(engine::World& world, int item, std::string_view what);

  static constexpr int kPictureCount = 40;

 private:
  void GetItemProc(int item);
  void SetItemTBL(int item);
  void SetItemField(int slot);
  void RemoveItem(int item, int state);
  void SetDispArrow();
  void SetActiveArrowObj(bool active);
  void AddCell(int item);
  engine::ScrollRow* Row() const;
  void Relayout();

  engine::AudioSource* pickupSound_ = nullptr;
};

}  // namespace game
