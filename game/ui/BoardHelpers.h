#pragma once

#include <functional>

#include "engine/scene/ObjectRef.h"

namespace game {

// The interface's tap punch: 0.5 on each axis over 0.2 seconds (0.1 on page arrows and some
// close buttons).
inline constexpr float kBoardPunch = 0.5f;
inline constexpr float kBoardPunchSeconds = 0.2f;
inline constexpr float kQuickPunchSeconds = 0.1f;

// True when the interface language is Arabic, whose texts are ready-made pictures.
bool ArabicShown();

// Shows the Arabic picture instead of the text when the language is Arabic, the text otherwise.
void ShowTextOrArabic(const engine::ObjectRef& text, const engine::ObjectRef& arabic);

// Punches the picture and runs `done` when the punch ends; with no picture, runs it at once.
void PunchThen(const engine::ObjectRef& picture, float seconds, std::function<void()> done);

}  // namespace game
