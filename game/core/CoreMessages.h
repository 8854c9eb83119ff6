#pragma once

#include "engine/scene/Message.h"

// The messages the game core's components handle, and those the core sends to parts of the
// game that have no folder of their own yet (the room's bird). Each subsystem
// declares the messages its components take in its own <Subsystem>Messages.h; senders include
// the receiver's header.
namespace game::msgs {

// ApplicationController
inline constexpr engine::Msg<> DeleteDataProc{"DeleteDataProc"};
inline constexpr engine::Msg<> NoSaveGameDataInit{"NoSaveGameDataInit"};
inline constexpr engine::Msg<> SetKaitoNekoDial{"SetKaitoNekoDial"};
// Full-screen fades, over the given seconds.
inline constexpr engine::Msg<float> FadeOut{"FadeOut"};
inline constexpr engine::Msg<float> FadeIn{"FadeIn"};
inline constexpr engine::Msg<float> FlashOut{"FlashOut"};
inline constexpr engine::Msg<float> FlashIn{"FlashIn"};

// GameplayController
inline constexpr engine::Msg<> GameStart{"GameStart"};
inline constexpr engine::Msg<> PlayMusic{"PlayMusic"};
inline constexpr engine::Msg<> StopMusic{"StopMusic"};
inline constexpr engine::Msg<> MoveTitle{"MoveTitle"};
inline constexpr engine::Msg<> MoveGameCler{"MoveGameCler"};

// TitleUIObj
inline constexpr engine::Msg<> SetLocalize{"SetLocalize"};

// The room's bird (tag "CharaBird")
inline constexpr engine::Msg<> StartToriSound{"StartToriSound"};
inline constexpr engine::Msg<> StopToriSound{"StopToriSound"};

}  // namespace game::msgs

// The handlers that buttons of the title deliver to (a Button's m_Handler); a tap carries no
// argument.
namespace game::taps {

inline constexpr engine::Msg<> OnMoveButton{"OnMoveButton"};
inline constexpr engine::Msg<> OnStartButton{"OnStartButton"};
inline constexpr engine::Msg<> OnLoadGameButton{"OnLoadGameButton"};

}  // namespace game::taps
