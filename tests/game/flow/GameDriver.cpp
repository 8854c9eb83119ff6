/*
 * Runs a real game instance for tests, one fixed-length frame at a time, and records what its
 * world logs and sends. The constructor and `Relaunch` both go through `Launch`, which builds a
 * new instance from the same launch options and the same store, so saved data carries over while
 * the world is new. The timed waits come down to `Frames`, and taps resolve an object by path and
 * press the screen at its centre. `ToTitle` has to come before `StartNewGame` or `ContinueGame`,
 * because those two tap buttons of the title.
 */
#include "tests/game/flow/GameDriver.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"

namespace game::test {
namespace {

constexpr std::string_view kStartButton = "UICanvas/TitleUI/TitleButtons/StartButton";
constexpr std::string_view kLoadButton = "UICanvas/TitleUI/TitleButtons/LoadButton";

}  // namespace

GameDriver::GameDriver(DriverOptions options) {
  launch_.contentDir = options.content;
  launch_.device.screenWidth = options.screenWidth;
  launch_.device.screenHeight = options.screenHeight;
  launch_.device.systemLanguage = options.language;
  launch_.device.developmentBuild = options.developmentBuild;
  launch_.device.developerSwitch = options.developerSwitch;
  launch_.seed = options.seed;
  launch_.registerMore = options.registerMore;
  launch_.ads = options.ads;
  launch_.analytics = options.analytics;
  Launch();
}

GameDriver::~GameDriver() = default;

GameState& GameDriver::state() {
  return ApplicationController::Shared();
}

void GameDriver::Launch() {
  // The old instance must go first: plain assignment would build the new one while the old was
  // still alive on the same store. Pointers into the old world are dead from here on.
  instance_.reset();
  instance_ = std::make_unique<GameInstance>(launch_, store_);
  engine::World& w = instance_->world();
  // The sinks belong to the world, so each launch sets them again. `log_` and `messages_` are not
  // emptied, so they run on across relaunches until a test clears them.
  w.log().SetSink([this](engine::LogLevel, std::string_view text) { log_.emplace_back(text); });
  w.SetTraceSink([this](const engine::MessageTrace& t) {
    SeenMessage seen;
    seen.time = t.time;
    // Copied into strings, so that a record can still be read after its receiver or the whole
    // world is gone.
    seen.receiver = t.receiver ? t.receiver->Path() : std::string(t.receiverTag);
    seen.message = std::string(t.message);
    seen.arg = t.arg.Describe();
    seen.delivered = t.delivered;
    messages_.push_back(std::move(seen));
  });
}

void GameDriver::Relaunch() {
  Launch();
}

void GameDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) instance_->Frame(GameInstance::kFrameTime);
}

void GameDriver::Advance(float seconds) {
  // At 60 frames a second, 0.25 s makes 15 frames. Rounding keeps a quotient just under 15 from
  // losing a frame.
  Frames(static_cast<int>(std::lround(seconds / GameInstance::kFrameTime)));
}

bool GameDriver::RunUntil(const std::function<bool()>& done, float maxSeconds) {
  const long limit = std::lround(maxSeconds / GameInstance::kFrameTime);
  // A condition that already holds still costs one frame, and a limit that rounds to zero frames
  // returns false without asking `done`.
  for (long i = 0; i < limit; ++i) {
    Frames(1);
    if (done()) return true;
  }
  return false;
}

bool GameDriver::Settle(float maxSeconds) {
  return RunUntil([this] { return !state().onMoveLock; }, maxSeconds);
}

void GameDriver::ToTitle() {
  if (!RunUntil([this] { return world().sceneName() == "title"; }))
    throw std::runtime_error("the title scene never came");
}

void GameDriver::StartNewGame() {
  if (!Tap(kStartButton).pressed) throw std::runtime_error("the start button took no tap");
  // The screen number is awaited first because the lock can be clear on the title too, where
  // `Settle` alone would succeed too early.
  if (!RunUntil([this] { return state().nowScreenNo == Const::kFirstScreen; }) || !Settle())
    throw std::runtime_error("screen 100 never settled after start");
}

void GameDriver::ContinueGame() {
  if (!Tap(kLoadButton).pressed) throw std::runtime_error("the continue button took no tap");
  if (!RunUntil([this] { return state().nowScreenNo == Const::kFirstScreen; }) || !Settle())
    throw std::runtime_error("screen 100 never settled after continue");
}

engine::GameObject& GameDriver::Object(std::string_view path) {
  engine::GameObject* o = world().FindByPath(path);
  if (!o) throw std::runtime_error("no object at " + std::string(path));
  return *o;
}

bool GameDriver::Exists(std::string_view path) {
  return world().FindByPath(path) != nullptr;
}

bool GameDriver::Shown(std::string_view path) {
  // A missing path throws here, so a test expecting false cannot pass on a misspelt name; `Exists`
  // is the one to ask about absence.
  return Object(path).activeInHierarchy();
}

engine::TapResult GameDriver::Tap(std::string_view path) {
  const auto point = engine::ScreenPointOf(Object(path));
  if (!point) throw std::runtime_error(std::string(path) + " is not on a canvas");
  // Only the point is passed on, so an object lying over the target can take the tap; callers
  // check the result.
  return engine::TapAt(world(), *point);
}

void GameDriver::SendToTag(std::string_view tag, std::string_view message, const engine::Arg& arg) {
  world().SendToTag(tag, message, arg);
}

int GameDriver::CountDelivered(std::string_view message) const {
  int n = 0;
  for (const SeenMessage& m : messages_)
    if (m.delivered && m.message == message) ++n;
  return n;
}

// Undelivered messages count as well. Where nobody carried the tag, the receiver is the tag
// itself, so such messages are found by tag and not by path.
int GameDriver::CountReaching(std::string_view receiverPath, std::string_view message) const {
  int n = 0;
  for (const SeenMessage& m : messages_)
    if (m.receiver == receiverPath && m.message == message) ++n;
  return n;
}

}  // namespace game::test
