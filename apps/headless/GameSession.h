#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "apps/headless/FlushLog.h"
#include "apps/headless/StoreHandle.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/core/GameInstance.h"

namespace game {
struct GameState;
}

namespace headless {

enum class TraceMode {
  Off,
  Delivered,  // every delivered message
  All,        // delivered and dropped messages
};

// The game as the player runs it: one launch on a store, driven frame by frame on the simulated
// clock, relaunched on the same store when asked. Trace lines go to `out`; the engine's log and
// store notices go to `log`.
class GameSession {
 public:
  // With `flushLog`, every flush of each launch is written down there (see FlushLog).
  GameSession(game::LaunchOptions launch, StoreHandle& store, TraceMode trace, std::ostream& out,
              std::ostream& log, std::optional<std::filesystem::path> flushLog = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Leaves the game and launches it again: the instance goes, the store is closed and opened
  // again, and a fresh instance (with a fresh clock and game record) starts in its loading scene.
  void Restart();
  // Runs `count` frames of 1/60 s each.
  void RunFrames(std::int64_t count);
  // Every frame run so far, over all launches: the game time played is this over 60.
  std::int64_t framesRun() const { return framesRun_; }

  engine::World& world() { return instance_->world(); }
  engine::KeyValueStore& store() { return store_.store(); }
  // The process-wide game record.
  game::GameState& state();
  // The simulated ad network and the analytics of the play; they live across relaunches.
  engine::SimulatedAdNetwork* ads() const;
  engine::MemoryAnalytics* analytics() const;

 private:
  void Launch();
  void ReportNotice();

  game::LaunchOptions launch_;
  StoreHandle& store_;
  TraceMode trace_;
  std::ostream& out_;
  std::ostream& log_;
  std::optional<std::filesystem::path> flushLogFile_;
  // Declared before the instance, which flushes through it until it is gone.
  std::unique_ptr<FlushLog> flushLog_;
  std::unique_ptr<game::GameInstance> instance_;
  std::int64_t framesRun_ = 0;
};

}  // namespace headless
