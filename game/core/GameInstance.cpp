#include "game/core/GameInstance.h"

#include "engine/app/EngineComponents.h"
#include "game/GameRegistration.h"
#include "game/core/ApplicationController.h"

namespace game {

GameInstance::GameInstance(const LaunchOptions& options, engine::KeyValueStore& store)
    : content_(options.contentDir), localization_(options.contentDir / "localization") {
  engine::RegisterEngineComponents(registry_);
  RegisterGameComponents(registry_);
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
  services.device = options.device;
  services.seed = options.seed;
  world_ = std::make_unique<engine::World>(services);
  if (options.log) world_->log().SetSink(options.log);
  if (options.trace) world_->SetTraceSink(options.trace);
  // The loading scene's Starts run at launch, before the first frame.
  world_->StartScene("loading");
}

GameInstance::~GameInstance() {
  world_.reset();
}

}  // namespace game
