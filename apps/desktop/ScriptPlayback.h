#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>

#include "apps/headless/GameSession.h"
#include "apps/headless/Script.h"
#include "apps/headless/ScriptRunner.h"

namespace desktop {

// Plays a headless script in the window, one game frame at a time, so that its waits pass in
// real time on screen and the walkthrough can be watched. Every other command runs exactly as
// in the headless player (the same runner): a tap is its one frame, prints and expectations cost
// none. After the last command (or a failed one) the game simply goes on.
class ScriptPlayback {
 public:
  ScriptPlayback(headless::GameSession& session, headless::Script script, std::ostream& out);

  // Runs one frame of the game, with the commands that come before it.
  void StepFrame();
  bool finished() const { return finished_; }
  // The command that failed, if one did.
  const std::optional<headless::RunFailure>& failure() const { return failure_; }

 private:
  headless::GameSession& session_;
  headless::Script script_;
  headless::ScriptRunner runner_;
  std::size_t next_ = 0;
  std::int64_t waitLeft_ = 0;
  bool finished_ = false;
  std::optional<headless::RunFailure> failure_;
};

}  // namespace desktop
