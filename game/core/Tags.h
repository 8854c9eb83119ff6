#pragma once

#include "engine/scene/Message.h"

// Every tag the game's code sends to or looks up, written once. Content gives objects these
// tags; a tag that content authors in a field (m_SendTag, say) stays a string, and the content
// checker makes sure some object carries it.
namespace game::tags {

inline constexpr engine::Tag ApplicationController{"ApplicationController"};
inline constexpr engine::Tag GameController{"GameController"};
inline constexpr engine::Tag UIController{"UIController"};
inline constexpr engine::Tag PanelWall{"PanelWall"};
inline constexpr engine::Tag ScreenButton{"ScreenButton"};
inline constexpr engine::Tag ItemController{"ItemController"};
inline constexpr engine::Tag ZoomItemBoard{"ZoomItemBoard"};
inline constexpr engine::Tag HintBoard{"HintBoard"};
inline constexpr engine::Tag AnswerBoard{"AnswerBoard"};
// The gimmick units among the children of a screen layer.
inline constexpr engine::Tag UnitShikake{"UnitShikake"};
inline constexpr engine::Tag RoomController{"RoomController"};
inline constexpr engine::Tag CharaBird{"CharaBird"};
inline constexpr engine::Tag AudioMixerController{"AudioMixerController"};
inline constexpr engine::Tag WarningSoundController{"WarningSoundController"};
inline constexpr engine::Tag AdController{"AdController"};
// The menu bar's music button, and the title texts that follow the language.
inline constexpr engine::Tag MenuMusicButton{"MenuMusicButton"};
inline constexpr engine::Tag TitleLocalize{"TitleLocalize"};
// The holder of the full-screen effects; its child "EscapeFlashImage" is the end-of-game flash.
inline constexpr engine::Tag FadeObj{"FadeObj"};

}  // namespace game::tags
