#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ContentLibrary;
}

namespace game {

// Every entry of a hint board's order list (m_HintJunbanNo) must name an event, 0 to 99, and every
// hint the board can choose (0, the entries, the events of the screen rules whose screen exists)
// needs its template "Hint/Hint<N>", and "Answer/Answer<N>" where the hint offers its answer.
void CheckHintOrder(engine::ContentLibrary& content, std::vector<engine::ContentError>& errors);

}  // namespace game
