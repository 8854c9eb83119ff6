#include "game/core/GameInstance.h"

#include "engine/app/EngineComponents.h"
#include "game/GameRegistration.h"
#include "game/core/ApplicationController.h"

namespace game {

GameInstance::GameInstance(const LaunchOptions& options, engine::KeyValueStore& store)
    : content_(options.contentDir, options.parsedContent),
      localization_(options.contentDir / "localization") {
  engine::RegisterEngineComponents(registry_);
  RegisterGameComponents(registry_);
  if (options.registerMore) options.registerMore(registry_);
  engine::RegisterEngineContentChecks(content_);
  RegisterContentChecks(content_);
  ApplicationController::ResetShared();
  engine::World::Services services;
  services.registry = &registry_;
  services.content = &content_;
  // A save that fails must not end the game: the guard reports it and the next save retries.
  store_ = std::make_unique<engine::GuardedStore>(store, [this](const std::string& text) {
    if (world_) world_->log().Error(text);
  });
  services.store = store_.get();
  services.localization = &localization_;
  audio_ = std::make_unique<engine::Audio>(
      options.audioDevice ? *options.audioDevice : recordingDevice_, options.contentDir / "audio");
  services.audio = audio_.get();
  services.device = options.device;
  services.seed = options.seed;
  services.platform = options.platform;
  services.ads = options.ads.get();
  services.analytics = options.analytics.get();
  world_ = std::make_unique<engine::World>(services);
  if (options.log) world_->log().SetSink(options.log);
  if (options.trace) world_->SetTraceSink(options.trace);
  // The mixer's groups and authored levels; the standard layout when the asset is missing.
  if (const engine::Data* mixer = content_.GetData("Data/AudioMixer")) {
    std::string error;
    if (auto authored = engine::AudioMixer::FromData(*mixer, error))
      audio_->SetMixer(std::move(*authored));
    else
      world_->log().Error("Data/AudioMixer: " + error + "; the standard mixer is used");
  }
  // The loading scene's Starts run at launch, before the first frame.
  world_->StartScene("loading");
}

GameInstance::~GameInstance() {
  world_.reset();
  audio_.reset();
}

}  // namespace game
