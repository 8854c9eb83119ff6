#pragma once

#include <string>

#include "engine/scene/Message.h"
#include "game/items/ItemRecords.h"

// The messages the item bar, its cells and the zoom boards handle, the handlers their buttons
// deliver to, and the messages they send to parts of the game that have no messages header of
// their own yet (the room, the sound mixer). The tags they use are in game/core/Tags.h, apart
// from the two only this subsystem looks up.
namespace game::tags {

inline constexpr engine::Tag ItemCell{"ItemCell"};
// The interface canvas, below which the item controller finds its frame when none is authored.
inline constexpr engine::Tag CanvasUI{"CanvasUI"};

}  // namespace game::tags

namespace game::msgs {

// ItemController (tag "ItemController"); true shows the item slots, false hides them.
inline constexpr engine::Msg<> InitItemProc{"InitItemProc"};
inline constexpr engine::Msg<int> GetItem{"GetItem"};
inline constexpr engine::Msg<int> GetAgainItem{"GetAgainItem"};
inline constexpr engine::Msg<int> PutItem{"PutItem"};
inline constexpr engine::Msg<int> PutItem2{"PutItem2"};
// Also received by every cell: the cell of that item empties its slot and goes.
inline constexpr engine::Msg<int> DeleteItem{"DeleteItem"};
inline constexpr engine::Msg<ChangeItemInfo> ChangeItem{"ChangeItem"};
inline constexpr engine::Msg<bool> SetActiveItemSlot{"SetActiveItemSlot"};
inline constexpr engine::Msg<> SetItemFrameBGColor{"SetItemFrameBGColor"};
inline constexpr engine::Msg<> SetItemFrameBGColorSecond{"SetItemFrameBGColorSecond"};
inline constexpr engine::Msg<> UnDispItemCellForScreenShot{"UnDispItemCellForScreenShot"};
inline constexpr engine::Msg<> DispItemCellForScreenShot{"DispItemCellForScreenShot"};

// ItemCell (tag "ItemCell")
inline constexpr engine::Msg<int> SetItemNo{"SetItemNo"};
inline constexpr engine::Msg<> UnDispFrameImage{"UnDispFrameImage"};
inline constexpr engine::Msg<> UnDispFrameImageFromZoomBoard{"UnDispFrameImageFromZoomBoard"};
inline constexpr engine::Msg<int> DeleteItemPointingAtItemNo{"DeleteItemPointingAtItemNo"};
inline constexpr engine::Msg<ChangeItemInfo> ChangeItemImage{"ChangeItemImage"};
inline constexpr engine::Msg<ChangeItemInfo> ReplaceItemNo{"ReplaceItemNo"};

// The open item zoom board (tag "ZoomItemBoard"): the item to show, and an item turned into
// another while shown. The item camera board is given the name of its model.
inline constexpr engine::Msg<ZoomItemInfo> DispItem{"DispItem"};
inline constexpr engine::Msg<ChangeItemInfo> ChangeItemProc{"ChangeItemProc"};
inline constexpr engine::Msg<std::string> DispStart{"DispStart"};

// The room (tag "RoomController"): hides the model of an item picked up, shows the models
// placed for an event.
inline constexpr engine::Msg<int> UnDispGetItemObj{"UnDispGetItemObj"};
inline constexpr engine::Msg<int> DispSetItemObj{"DispSetItemObj"};

}  // namespace game::msgs

// The handlers that the buttons of the bar, the boards and the item tap areas deliver to (a
// Button's m_Handler); a tap carries no argument.
namespace game::taps {

inline constexpr engine::Msg<> OnItemButton{"OnItemButton"};
inline constexpr engine::Msg<> OnCloseButton{"OnCloseButton"};
inline constexpr engine::Msg<> OnScrollLeft{"OnScrollLeft"};
inline constexpr engine::Msg<> OnScrollRight{"OnScrollRight"};
inline constexpr engine::Msg<> OnGetItemButton{"OnGetItemButton"};
inline constexpr engine::Msg<> OnUseItemButton{"OnUseItemButton"};
inline constexpr engine::Msg<> OnSetItemButton{"OnSetItemButton"};
inline constexpr engine::Msg<> OnUseKeyButton{"OnUseKeyButton"};
inline constexpr engine::Msg<> OnDispMemoButton{"OnDispMemoButton"};

}  // namespace game::taps
