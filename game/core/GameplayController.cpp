#include "game/core/GameplayController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"

namespace game {

void GameplayController::Describe(engine::TypeBuilder<GameplayController>& b) {
  using G = GameplayController;
  b.Field("m_AudioSource", &G::m_AudioSource);
  b.Handler("GameStart", &G::GameStart)
      .Handler("PlayMusic", &G::PlayMusic)
      .Handler("StopMusic", &G::StopMusic)
      .Handler("MoveTitle", &G::MoveTitle)
      .Handler("MoveGameCler", &G::MoveGameCler);
}

namespace {
engine::AudioSource* SourceOf(const engine::ObjectRef& ref) {
  return ref ? ref->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void GameplayController::GameStart() {
  SendToTag("PanelWall", "GameStartInitProc");
  ApplicationController::Shared().NormalizeItemsForGameStart(world().store());
  PlayMusic();
}

void GameplayController::PlayMusic() {
  if (engine::AudioSource* music = SourceOf(m_AudioSource); music && !music->isPlaying())
    music->Play();
  SendToTag("CharaBird", "StartToriSound");
  const GameState& gs = ApplicationController::Shared();
  SendToTag("WarningSoundController",
            gs.eventInfo[27] && !gs.eventInfo[77] ? "PlayWarningSound" : "StopWarningSound");
}

void GameplayController::StopMusic() {
  if (engine::AudioSource* music = SourceOf(m_AudioSource); music && music->isPlaying())
    music->Stop();
  SendToTag("CharaBird", "StopToriSound");
  SendToTag("WarningSoundController", "StopWarningSound");
}

void GameplayController::MoveTitle() {
  SendToTag("WarningSoundController", "StopWarningSound");
}

void GameplayController::MoveGameCler() {
  SendToTag("WarningSoundController", "StopWarningSound");
  SendToTag("CharaBird", "StopToriSound");
}

}  // namespace game
