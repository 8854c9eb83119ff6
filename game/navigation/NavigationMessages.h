#pragma once

#include "engine/scene/Message.h"
#include "game/navigation/MoveButtonInfo.h"

// The messages the navigation components handle.
namespace game::msgs {

// PanelWall
inline constexpr engine::Msg<> GameStartInitProc{"GameStartInitProc"};
// Every change of screen: the screen number to load.
inline constexpr engine::Msg<int> OnScreenButton{"OnScreenButton"};
inline constexpr engine::Msg<MoveButtonInfo> SetMoveButton{"SetMoveButton"};
inline constexpr engine::Msg<int> SetBackButton{"SetBackButton"};
inline constexpr engine::Msg<> DispMoveButton{"DispMoveButton"};
inline constexpr engine::Msg<> UnDispMoveButton{"UnDispMoveButton"};
inline constexpr engine::Msg<> ClearScreen{"ClearScreen"};
inline constexpr engine::Msg<> UnDispScreen{"UnDispScreen"};
inline constexpr engine::Msg<> DispScreen{"DispScreen"};

// ScreenButton, to every tap area
inline constexpr engine::Msg<> SetDispButtonArea{"SetDispButtonArea"};

// To each gimmick unit (tag "UnitShikake") of a screen layer once the camera has arrived.
inline constexpr engine::Msg<> MoveEnd{"MoveEnd"};

// BackButton
inline constexpr engine::Msg<> HideButton{"HideButton"};
inline constexpr engine::Msg<> UnHideButton{"UnHideButton"};

}  // namespace game::msgs

// The handlers that navigation buttons deliver to (a Button's m_Handler); a tap carries no
// argument. A tap area's "OnScreenButton" is its own handler, not the panel's message of the
// same name, which carries the screen number.
namespace game::taps {

inline constexpr engine::Msg<> OnScreenButton{"OnScreenButton"};
inline constexpr engine::Msg<> OnSendMessageButton{"OnSendMessageButton"};
inline constexpr engine::Msg<> OnBackButton{"OnBackButton"};
inline constexpr engine::Msg<> OnLeftButton{"OnLeftButton"};
inline constexpr engine::Msg<> OnRightButton{"OnRightButton"};
inline constexpr engine::Msg<> OnDispButtonAreaButton{"OnDispButtonAreaButton"};

}  // namespace game::taps
