#pragma once

#include "engine/scene/Message.h"
#include "game/audio/AudioMessages.h"
#include "game/core/Tags.h"
#include "game/items/ItemMessages.h"
#include "game/navigation/NavigationMessages.h"
#include "game/ui/UIMessages.h"

// The messages the gimmick units send, all owned by other subsystems: "MoveEnd",
// "UnDispMoveButton" and "OnScreenButton" (navigation), "DispLockImage" and "UnlockLockImage"
// (the interface), "DeleteItem" and "DispSetItemObj" (items), "PlayButtonTapSound" and
// "PlayLockKeySound" (audio); the tags from game/core/Tags.h.
