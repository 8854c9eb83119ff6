#pragma once

#include "engine/scene/Message.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"
#include "game/ui/UIMessages.h"

// The messages the gimmick units send and take. Those other subsystems own come from their
// headers: "MoveEnd", "UnDispMoveButton" and "OnScreenButton" (navigation), "DispLockImage" and
// "UnlockLockImage" (the interface), "DeleteItem", "DispSetItemObj" and "PlayLockKeySound"
// (items); the tags from game/core/Tags.h.
namespace game::msgs {

// To the sound mixer: an accepted press on a unit's button.
inline constexpr engine::Msg<> PlayButtonTapSound{"PlayButtonTapSound"};

}  // namespace game::msgs
