/*
 * Advances a script alongside the game, one frame per call. Commands run until a wait, a tap, a
 * failure or the end of the script; later calls resume from the stored index and remaining wait.
 */
#include "apps/desktop/ScriptPlayback.h"

#include <exception>
#include <string>
#include <utility>
#include <variant>

namespace desktop {

ScriptPlayback::ScriptPlayback(headless::GameSession& session, headless::Script script,
                               std::ostream& out)
    : session_(session), script_(std::move(script)), runner_(session, out) {}

void ScriptPlayback::StepFrame() {
  while (!finished_ && waitLeft_ == 0) {
    if (next_ >= script_.commands.size()) {
      finished_ = true;
      break;
    }
    const headless::ScriptCommand& command = script_.commands[next_++];
    if (const auto* wait = std::get_if<headless::WaitCommand>(&command.action)) {
      waitLeft_ = wait->frames;
      continue;
    }
    std::optional<std::string> failure;
    try {
      failure = runner_.Execute(command.action);
    } catch (const std::exception& e) {
      // An exception becomes an ordinary script failure, so the window keeps running.
      failure = std::string("stopped by an error: ") + e.what();
    }
    if (failure) {
      failure_ = headless::RunFailure{command.line, command.text, std::move(*failure)};
      finished_ = true;
      break;
    }
    // A tap has run its frame already.
    if (std::holds_alternative<headless::TapCommand>(command.action)) return;
  }
  // The call that reads a wait also spends its first frame: a wait of 3 leaves 2, then 1, then 0,
  // and the fourth call takes the next command.
  if (waitLeft_ > 0) --waitLeft_;
  session_.RunFrames(1);
}

}  // namespace desktop
