/*
 * Turns game messages into sound control: Describe binds each message to a handler, and the
 * handlers drive the music source directly but reach the bird and warning sounds by tag. GameStart
 * ends in PlayMusic, which picks the warning sound from the shared record's event flags.
 */
#include "game/core/GameplayController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/ApplicationController.h"
#include "game/core/CoreMessages.h"
#include "game/core/Tags.h"
#include "game/navigation/NavigationMessages.h"

namespace game {

void GameplayController::Describe(engine::TypeBuilder<GameplayController>& b) {
  using G = GameplayController;
  b.Field("m_AudioSource", &G::m_AudioSource);
  b.Handler(msgs::GameStart, &G::GameStart)
      .Handler(msgs::PlayMusic, &G::PlayMusic)
      .Handler(msgs::StopMusic, &G::StopMusic)
      .Handler(msgs::MoveTitle, &G::MoveTitle)
      .Handler(msgs::MoveGameCler, &G::MoveGameCler);
}

namespace {
// Null for an empty reference or an object without an audio source; callers then skip the music
// but still send their messages.
engine::AudioSource* SourceOf(const engine::ObjectRef& ref) {
  return ref ? ref->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void GameplayController::GameStart() {
  SendToTag(tags::PanelWall, msgs::GameStartInitProc);
  ApplicationController::Shared().NormalizeItemsForGameStart(world().store());
  PlayMusic();
}

// Can be repeated: music already playing is left alone, while the warning choice is made afresh.
void GameplayController::PlayMusic() {
  if (engine::AudioSource* music = SourceOf(m_AudioSource); music && !music->isPlaying())
    music->Play();
  SendToTag(tags::CharaBird, msgs::StartToriSound);
  const GameState& gs = ApplicationController::Shared();
  // The warning sounds only while event 27 is set and 77 is clear; with both set it is stopped.
  SendToTag(tags::WarningSoundController, gs.eventInfo[27] && !gs.eventInfo[77]
                                              ? msgs::PlayWarningSound
                                              : msgs::StopWarningSound);
}

void GameplayController::StopMusic() {
  if (engine::AudioSource* music = SourceOf(m_AudioSource); music && music->isPlaying())
    music->Stop();
  SendToTag(tags::CharaBird, msgs::StopToriSound);
  SendToTag(tags::WarningSoundController, msgs::StopWarningSound);
}

void GameplayController::MoveTitle() {
  SendToTag(tags::WarningSoundController, msgs::StopWarningSound);
}

// Leaves the music source untouched, unlike StopMusic.
void GameplayController::MoveGameCler() {
  SendToTag(tags::WarningSoundController, msgs::StopWarningSound);
  SendToTag(tags::CharaBird, msgs::StopToriSound);
}

}  // namespace game
