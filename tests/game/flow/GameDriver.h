#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Pointer.h"
#include "game/core/GameInstance.h"
#include "game/core/GameState.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game::test {

struct DriverOptions {
  std::filesystem::path content = ESCAPE_SLICE_CONTENT_DIR;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::string language = "en";
  std::uint64_t seed = 1;
  bool developmentBuild = false;
  bool developerSwitch = false;
  std::function<void(engine::ComponentRegistry&)> registerMore;
  std::shared_ptr<engine::AdNetwork> ads;
  std::shared_ptr<engine::Analytics> analytics;
};

// One message as the world handed it on (or dropped it).
struct SeenMessage {
  double time = 0.0;
  std::string receiver;  // the receiver's path, or the tag that nobody carried
  std::string message;
  std::string arg;
  bool delivered = false;
};

// The game launched the way a player starts it, on an in-memory store that survives relaunches,
// driven frame by frame on the simulated clock. It keeps the engine's log and every message the
// world passes, so that tests can say what was sent and what was complained about.
class GameDriver {
 public:
  explicit GameDriver(DriverOptions options = {});
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  engine::World& world() { return instance_->world(); }
  engine::MemoryStore& store() { return store_; }
  // The process-wide game record.
  GameState& state();

  void Frames(int count);
  // Whole frames of GameInstance::kFrameTime, rounded to the nearest frame.
  void Advance(float seconds);
  // Runs frames until `done` holds (checked after each frame); false when it never did within
  // `maxSeconds`.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10.0f);
  // One frame, then frames until the input lock is clear: the current move has ended.
  bool Settle(float maxSeconds = 10.0f);

  // Through the loading scene to the title.
  void ToTitle();
  // On the title: taps start (or continue) and waits until screen 100 has settled.
  void StartNewGame();
  void ContinueGame();
  // Leaves the game and launches it again on the same store, as a player restarting the app.
  void Relaunch();

  // An object by its path from a scene root, shown or not; throws when there is none.
  engine::GameObject& Object(std::string_view path);
  bool Exists(std::string_view path);
  bool Shown(std::string_view path);
  // A finger tap on the centre of the object's rectangle, delivered now (between frames).
  engine::TapResult Tap(std::string_view path);
  // Sends as a script of the game would.
  void SendToTag(std::string_view tag, std::string_view message, const engine::Arg& arg = {});

  const std::vector<std::string>& log() const { return log_; }
  const std::vector<SeenMessage>& messages() const { return messages_; }
  // Messages of that name handed to a receiver's handler since the last ClearMessages.
  int CountDelivered(std::string_view message) const;
  // Messages of that name addressed to an object (delivered, or without a handler there).
  int CountReaching(std::string_view receiverPath, std::string_view message) const;
  void ClearMessages() { messages_.clear(); }
  void ClearLog() { log_.clear(); }

 private:
  void Launch();

  LaunchOptions launch_;
  engine::MemoryStore store_;
  std::unique_ptr<GameInstance> instance_;
  std::vector<std::string> log_;
  std::vector<SeenMessage> messages_;
};

}  // namespace game::test
