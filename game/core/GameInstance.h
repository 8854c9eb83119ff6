#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/services/Device.h"
#include "engine/services/Localization.h"
#include "engine/store/GuardedStore.h"

namespace engine {
class KeyValueStore;
}

namespace game {

struct LaunchOptions {
  std::filesystem::path contentDir;
  engine::Device device;
  std::uint64_t seed = 1;
  // The ad network and the analytics service, kept across relaunches by the caller; the world's
  // own (a simulated network that always fills, events kept in memory) when empty.
  std::shared_ptr<engine::AdNetwork> ads;
  std::shared_ptr<engine::Analytics> analytics;
  // Registers components beyond the game's own (stand-ins that tests put in the scene).
  std::function<void(engine::ComponentRegistry&)> registerMore;
  // Installed before the loading scene starts, so that nothing of the launch is missed.
  engine::World::TraceSink trace;
  engine::Log::Sink log;
  // Where sound goes; it must outlive the instance. When null the instance records what would
  // be heard on a device of its own.
  engine::AudioDevice* audioDevice = nullptr;
  // The outside services; those left null are recorded inside the world.
  engine::Platform platform;
  // The content's files as parsed by an earlier launch of the same folder in this process, to
  // be shared instead of read again (the headless player's relaunches); parsed afresh when null.
  std::shared_ptr<engine::ContentLibrary::ParsedFiles> parsedContent;
};

// One launch of the game: the component registry, the content, the localisation and a world
// that starts in the loading scene. The store belongs to the caller, so that a relaunch can
// run on the same store. Creating an instance resets the process-wide game record, as a fresh
// process would have it.
class GameInstance {
 public:
  GameInstance(const LaunchOptions& options, engine::KeyValueStore& store);
  ~GameInstance();
  GameInstance(const GameInstance&) = delete;
  GameInstance& operator=(const GameInstance&) = delete;

  engine::World& world() { return *world_; }
  engine::ContentLibrary& content() { return content_; }
  engine::Audio& audio() { return *audio_; }
  // One frame of the given real duration (the game runs at time scale 1).
  void Frame(float dt) { world_->Frame(dt); }

  static constexpr float kFrameTime = 1.0f / 60.0f;

 private:
  engine::ComponentRegistry registry_;
  std::unique_ptr<engine::GuardedStore> store_;
  engine::ContentLibrary content_;
  engine::Localization localization_;
  engine::RecordingAudioDevice recordingDevice_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace game
