#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/items/ItemRecords.h"

namespace game {

// One cell of the item bar: the picture of one carried item and its selection frame. A first tap
// selects the item, a second opens the zoom board for it.
class ItemCell : public engine::Component {
 public:
  std::string m_EmptyImage;
  engine::ObjectRef m_ItemImage;
  engine::ObjectRef m_FrameImageObj;
  int m_ItemNo = 0;

  static void Describe(engine::TypeBuilder<ItemCell>& b);

  void SetItemNo(int item);
  void UnDispFrameImage();
  void UnDispFrameImageFromZoomBoard();
  void DeleteItem(int item);
  void DeleteItemPointingAtItemNo(int item) { DeleteItem(item); }
  void ChangeItemImage(const ChangeItemInfo& info);
  void ReplaceItemNo(const ChangeItemInfo& info);
  void OnItemButton();

  bool FrameShown() const;
  // The picture the cell shows now.
  std::string Picture() const;

 private:
  void ShowPicture(int item);
  void ShowFrame(bool shown);
};

}  // namespace game
