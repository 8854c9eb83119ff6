/*
 * Turns the alarm's start and stop messages into sound on its own object's player and into an
 * alert message for the room controller.
 */
#include "game/audio/WarningSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioMessages.h"
#include "game/core/Tags.h"

namespace game {

void WarningSoundController::Describe(engine::TypeBuilder<WarningSoundController>& b) {
  b.Handler(msgs::PlayWarningSound, &WarningSoundController::PlayWarningSound)
      .Handler(msgs::StopWarningSound, &WarningSoundController::StopWarningSound);
}

void WarningSoundController::Awake() {
  alarm_ = gameObject().GetComponent<engine::AudioSource>();
  // Reported once here; later calls just skip the sound.
  if (!alarm_) world().log().Error(gameObject().name() + ": the alarm has no audio player");
}

void WarningSoundController::PlayWarningSound() {
  // The room is told even without a player, so its alert does not depend on the sound.
  if (alarm_) alarm_->Play();
  SendToTag(tags::RoomController, msgs::StartKinkoAlert);
}

void WarningSoundController::StopWarningSound() {
  if (alarm_) alarm_->Stop();
  SendToTag(tags::RoomController, msgs::StopKinkoAlert);
}

}  // namespace game
