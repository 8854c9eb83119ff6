#pragma once

namespace engine {
class ContentLibrary;
}

namespace game {

// Adds to a library the check of the code units' answers: a unit whose answer is met with
// nothing entered (never authored, so left at its default of empty places, or authored empty)
// would open on the first OK, and is reported under the file that adds the unit or writes its
// answer.
void AddCodeAnswerCheck(engine::ContentLibrary& content);

}  // namespace game
