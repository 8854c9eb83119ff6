#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/items/ItemRecords.h"

namespace game {

// The close-up of one carried item, opened on pickup and by the second tap on a cell. It is also
// where items are combined: with one item zoomed and another selected, a tap on the picture
// joins them.
class ZoomItemBoard : public engine::Component {
 public:
  engine::ObjectRef m_ItemImage;
  engine::ObjectRef m_CloseImageObj;
  int m_ItemNo = 0;
  bool m_OnButton = false;

  static void Describe(engine::TypeBuilder<ZoomItemBoard>& b);
  void Start() override;

  void DispItem(const ZoomItemInfo& info);
  void ChangeItemProc(const ChangeItemInfo& info);
  void OnItemButton();
  void OnCloseButton();

  // The combination of two items and the event it raises.
  static constexpr int kMendChairEvent = 10;

 private:
  void Combine(int first, int second, int result, int eventNo);
  void LookThroughLoupe();
  void ShowPicture(int item);
  void Close();
};

}  // namespace game
