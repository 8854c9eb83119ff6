#pragma once

#include "engine/scene/Message.h"

// The tags and messages the gimmick units address and take. Their own namespaces keep them
// clear of the constants other subsystems name for the same tags.
namespace game::unit_tags {
inline constexpr engine::Tag UnitShikake{"UnitShikake"};
inline constexpr engine::Tag UIController{"UIController"};
inline constexpr engine::Tag AudioMixerController{"AudioMixerController"};
inline constexpr engine::Tag ItemController{"ItemController"};
inline constexpr engine::Tag PanelWall{"PanelWall"};
inline constexpr engine::Tag RoomController{"RoomController"};
}  // namespace game::unit_tags

namespace game::unit_msgs {
inline constexpr engine::Msg<> MoveEnd{"MoveEnd"};
inline constexpr engine::Msg<> OnOKButton{"OnOKButton"};
inline constexpr engine::Msg<bool> DispLockImage{"DispLockImage"};
inline constexpr engine::Msg<> UnlockLockImage{"UnlockLockImage"};
inline constexpr engine::Msg<> PlayButtonTapSound{"PlayButtonTapSound"};
inline constexpr engine::Msg<> PlayLockKeySound{"PlayLockKeySound"};
inline constexpr engine::Msg<int> DeleteItem{"DeleteItem"};
inline constexpr engine::Msg<> UnDispMoveButton{"UnDispMoveButton"};
inline constexpr engine::Msg<int> OnScreenButton{"OnScreenButton"};
inline constexpr engine::Msg<int> DispSetItemObj{"DispSetItemObj"};
}  // namespace game::unit_msgs
