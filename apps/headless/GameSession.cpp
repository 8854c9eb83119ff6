/*
 * Keeps one game instance running on a store and replaces it when a relaunch is asked for. The
 * stored launch options act as a template: each launch copies them and adds log and trace
 * callbacks that write to the session's streams. The ad network and analytics hang on shared
 * pointers in that template, which is how they outlive an instance. The instance works on the
 * flush log when there is one, and the flush log on the store, so they are built from the store
 * upwards and taken down in reverse.
 */
#include "apps/headless/GameSession.h"

#include "apps/headless/TraceLine.h"
#include "game/core/ApplicationController.h"

namespace headless {

GameSession::GameSession(game::LaunchOptions launch, StoreHandle& store, TraceMode trace,
                         std::ostream& out, std::ostream& log,
                         std::optional<std::filesystem::path> flushLog)
    : launch_(std::move(launch)),
      store_(store),
      trace_(trace),
      out_(out),
      log_(log),
      flushLogFile_(std::move(flushLog)) {
  // Every launch of the session plays the same folder: its files are read and parsed once.
  if (!launch_.parsedContent)
    launch_.parsedContent = std::make_shared<engine::ContentLibrary::ParsedFiles>();
  // Reported before launching, so a notice from opening the store precedes the log lines of the
  // launch.
  ReportNotice();
  Launch();
}

GameSession::~GameSession() = default;

game::GameState& GameSession::state() {
  return game::ApplicationController::Shared();
}

engine::SimulatedAdNetwork* GameSession::ads() const {
  // Gives nullptr when the launch options carry no ad network or one of another type.
  return dynamic_cast<engine::SimulatedAdNetwork*>(launch_.ads.get());
}

engine::MemoryAnalytics* GameSession::analytics() const {
  return dynamic_cast<engine::MemoryAnalytics*>(launch_.analytics.get());
}

void GameSession::Restart() {
  // The instance uses the flush log or the store, and the flush log refers to the store. Both must
  // be gone before the store is closed and reopened, or they would outlive what they work on.
  instance_.reset();
  flushLog_.reset();
  store_.Reopen();
  ReportNotice();
  Launch();
}

void GameSession::RunFrames(std::int64_t count) {
  // Time advances by a fixed step whatever the real speed, so 120 frames of 1/60 s are two seconds
  // of play.
  for (std::int64_t i = 0; i < count; ++i) instance_->Frame(game::GameInstance::kFrameTime);
  framesRun_ += count;
}

void GameSession::Launch() {
  game::LaunchOptions launch = launch_;
  launch.log = [this](engine::LogLevel level, std::string_view text) {
    const char* prefix = level == engine::LogLevel::Error     ? "error: "
                         : level == engine::LogLevel::Warning ? "warning: "
                                                              : "";
    log_ << prefix << text << '\n';
  };
  if (trace_ != TraceMode::Off) {
    const bool withDropped = trace_ == TraceMode::All;
    // withDropped is copied into the callback because the local variable ends with this call,
    // while the callback is kept for the instance.
    launch.trace = [this, withDropped](const engine::MessageTrace& trace) {
      if (trace.delivered || withDropped) out_ << FormatTraceLine(trace) << '\n';
    };
  }
  engine::KeyValueStore* store = &store_.store();
  if (flushLogFile_) {
    // A relaunch creates a new log object on the same file, so a new "opened" record is appended
    // and flush numbers start again at 1.
    flushLog_ = std::make_unique<FlushLog>(store_.store(), *flushLogFile_);
    store = flushLog_.get();
  }
  instance_ = std::make_unique<game::GameInstance>(launch, *store);
}

void GameSession::ReportNotice() {
  if (!store_.notice().empty()) log_ << store_.notice() << '\n';
}

}  // namespace headless
