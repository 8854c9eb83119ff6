#pragma once

#include "engine/content/ContentError.h"

namespace engine {
class ContentLibrary;
}

namespace game {

// Adds to a library the check of the messages content authors: every enabled send of a tap area
// (m_SendTag, m_SendMessage), a message button, an item button (the pickup's and the item use's
// m_SendMessageTag and m_SendMessage, the key's m_SendTag and m_SendMessage) and a screen
// controller (the back, move-start, move-end and destroy sends) names a tag that some object of the
// content carries, and a message that a component on such an object handles without an argument. A
// send that names a message no registered component handles at all is reported too. Sends that a
// tree takes unchanged from an included template are left to the template's own report.
void AddAuthoredMessageCheck(engine::ContentLibrary& content);

}  // namespace game
