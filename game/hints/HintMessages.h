#pragma once

#include "engine/scene/Message.h"
#include "game/navigation/NavigationMessages.h"

// The messages the hint and answer components handle. Their page and close taps come by the
// shared "OnRightButton", "OnLeftButton" (game/navigation/NavigationMessages.h) and
// "OnCloseButton" (game/items/ItemMessages.h).
namespace game::msgs {

// The open hint or answer board (tags "HintBoard", "AnswerBoard"): closes it, putting the camera
// and the room back.
inline constexpr engine::Msg<> CloseProc{"CloseProc"};
// The hint: the board is closing; put the room back.
inline constexpr engine::Msg<> SetRestoreObject{"SetRestoreObject"};
// The hint or answer: a page shows (true) or hides (false) the item background.
inline constexpr engine::Msg<bool> SetDispItemBG{"SetDispItemBG"};
// A page (HintPage): it is being shown; send its messages and stage its drawers and doors.
inline constexpr engine::Msg<> SetHintPage{"SetHintPage"};

}  // namespace game::msgs

namespace game::taps {

inline constexpr engine::Msg<> OnHintButton{"OnHintButton"};
// Spelt as the page buttons have always delivered it.
inline constexpr engine::Msg<> OnAnserButton{"OnAnserButton"};

}  // namespace game::taps
