#pragma once

#include <string>

#include "engine/scene/Message.h"
#include "game/items/ItemRecords.h"

// Tags and messages of the item bar, the item buttons and the zoom boards, with their argument
// kinds.
namespace game::items {

namespace tags {
inline constexpr engine::Tag ItemController{"ItemController"};
inline constexpr engine::Tag ItemCell{"ItemCell"};
inline constexpr engine::Tag ZoomItemBoard{"ZoomItemBoard"};
inline constexpr engine::Tag UIController{"UIController"};
inline constexpr engine::Tag RoomController{"RoomController"};
inline constexpr engine::Tag AudioMixerController{"AudioMixerController"};
inline constexpr engine::Tag PanelWall{"PanelWall"};
inline constexpr engine::Tag CanvasUI{"CanvasUI"};
}  // namespace tags

namespace msgs {
// Received by the item controller.
inline constexpr engine::Msg<> InitItemProc{"InitItemProc"};
inline constexpr engine::Msg<int> GetItem{"GetItem"};
inline constexpr engine::Msg<int> GetAgainItem{"GetAgainItem"};
inline constexpr engine::Msg<int> PutItem{"PutItem"};
inline constexpr engine::Msg<int> PutItem2{"PutItem2"};
inline constexpr engine::Msg<int> DeleteItem{"DeleteItem"};
inline constexpr engine::Msg<ChangeItemInfo> ChangeItem{"ChangeItem"};
inline constexpr engine::Msg<bool> SetActiveItemSlot{"SetActiveItemSlot"};
inline constexpr engine::Msg<> SetItemFrameBGColor{"SetItemFrameBGColor"};
inline constexpr engine::Msg<> SetItemFrameBGColorSecond{"SetItemFrameBGColorSecond"};
inline constexpr engine::Msg<> UnDispItemCellForScreenShot{"UnDispItemCellForScreenShot"};
inline constexpr engine::Msg<> DispItemCellForScreenShot{"DispItemCellForScreenShot"};
inline constexpr engine::Msg<> OnScrollLeft{"OnScrollLeft"};
inline constexpr engine::Msg<> OnScrollRight{"OnScrollRight"};

// Received by each cell of the bar.
inline constexpr engine::Msg<int> SetItemNo{"SetItemNo"};
inline constexpr engine::Msg<> UnDispFrameImage{"UnDispFrameImage"};
inline constexpr engine::Msg<> UnDispFrameImageFromZoomBoard{"UnDispFrameImageFromZoomBoard"};
inline constexpr engine::Msg<int> DeleteItemPointingAtItemNo{"DeleteItemPointingAtItemNo"};
inline constexpr engine::Msg<ChangeItemInfo> ChangeItemImage{"ChangeItemImage"};
inline constexpr engine::Msg<ChangeItemInfo> ReplaceItemNo{"ReplaceItemNo"};
inline constexpr engine::Msg<> OnItemButton{"OnItemButton"};

// Received by the item zoom board.
inline constexpr engine::Msg<ZoomItemInfo> DispItem{"DispItem"};
inline constexpr engine::Msg<ChangeItemInfo> ChangeItemProc{"ChangeItemProc"};
inline constexpr engine::Msg<> OnCloseButton{"OnCloseButton"};
inline constexpr engine::Msg<std::string> DispStart{"DispStart"};

// Taps of the item buttons.
inline constexpr engine::Msg<> OnGetItemButton{"OnGetItemButton"};
inline constexpr engine::Msg<> OnUseItemButton{"OnUseItemButton"};
inline constexpr engine::Msg<> OnSetItemButton{"OnSetItemButton"};
inline constexpr engine::Msg<> OnUseKeyButton{"OnUseKeyButton"};
inline constexpr engine::Msg<> OnDispMemoButton{"OnDispMemoButton"};

// Sent to the UI controller.
inline constexpr engine::Msg<ZoomItemInfo> DispZoomItemBoard{"DispZoomItemBoard"};
inline constexpr engine::Msg<> DispZoomMemoBoard{"DispZoomMemoBoard"};
inline constexpr engine::Msg<> DispJewelLoupeBoard{"DispJewelLoupeBoard"};
inline constexpr engine::Msg<> DispZoomMissionMemoBoard{"DispZoomMissionMemoBoard"};
inline constexpr engine::Msg<> UnDispMenuButtonForZoomBoard{"UnDispMenuButtonForZoomBoard"};
inline constexpr engine::Msg<> DispMenuButtonForZoomBoard{"DispMenuButtonForZoomBoard"};
inline constexpr engine::Msg<> StartCinema{"StartCinema"};

// Sent to the room controller and the panel.
inline constexpr engine::Msg<int> UnDispGetItemObj{"UnDispGetItemObj"};
inline constexpr engine::Msg<int> DispSetItemObj{"DispSetItemObj"};
inline constexpr engine::Msg<int> OnScreenButton{"OnScreenButton"};
inline constexpr engine::Msg<> UnDispMoveButton{"UnDispMoveButton"};

// Sounds.
inline constexpr engine::Msg<> PlaySystemButtonTapSound{"PlaySystemButtonTapSound"};
inline constexpr engine::Msg<> PlayLockKeySound{"PlayLockKeySound"};
inline constexpr engine::Msg<> PlayUnlockKeySound{"PlayUnlockKeySound"};
inline constexpr engine::Msg<> PlayOpenMemoSound{"PlayOpenMemoSound"};
inline constexpr engine::Msg<> PlayBookTurnPageSound{"PlayBookTurnPageSound"};
inline constexpr engine::Msg<> PlayBurnMemoSound{"PlayBurnMemoSound"};
}  // namespace msgs

}  // namespace game::items
