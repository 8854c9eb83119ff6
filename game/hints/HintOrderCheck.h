#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ContentLibrary;
}

namespace game {

// Every entry of a hint board's order list (m_HintJunbanNo) must name an event, 0 to 99.
void CheckHintOrder(engine::ContentLibrary& content, std::vector<engine::ContentError>& errors);

}  // namespace game
