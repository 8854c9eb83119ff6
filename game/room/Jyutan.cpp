/*
 * Plays the carpet's open and close animations and keeps a flag for whether it is turned back. The
 * open and close messages change both the flag and the animation, while the two ForHelp handlers
 * change the animation alone, so a hint page can stage the carpet without altering what IsOpen and
 * HintFlag report. Awake caches the animator; without one the flag still works.
 */
#include "game/room/Jyutan.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/room/RoomMessages.h"

namespace game::room {

void Jyutan::Describe(engine::TypeBuilder<Jyutan>& b) {
  b.Handler(msgs::StartInitProc, &Jyutan::StartInitProc)
      .Handler(msgs::OpenJyutan, &Jyutan::OpenJyutan)
      .Handler(msgs::CloseJyutan, &Jyutan::CloseJyutan)
      .Handler(msgs::OpenStatusJyutanForHelp, &Jyutan::OpenStatusJyutanForHelp)
      .Handler(msgs::CloseStatusJyutanForHelp, &Jyutan::CloseStatusJyutanForHelp);
}

void Jyutan::Awake() {
  animator_ = gameObject().GetComponent<engine::Animator>();
  if (!animator_)
    world().log().Once(engine::LogLevel::Warning,
                       "Jyutan on \"" + gameObject().Path() + "\" has no Animator; it stays put");
}

void Jyutan::StartInitProc() {
  onOpenJyutan = false;
  if (animator_) animator_->Play("close");
}

void Jyutan::OpenJyutan() {
  // The flag turns true as the movement starts, so IsOpen does not wait for the animation.
  onOpenJyutan = true;
  SendToTag(tags::AudioMixerController, msgs::PlayMekuruCurpetSound);
  if (animator_) animator_->SetTrigger("open");
}

void Jyutan::OpenStatusJyutanForHelp() {
  if (animator_) animator_->Play("openStatus");
}

void Jyutan::CloseStatusJyutanForHelp() {
  if (animator_) animator_->Play("close");
}

std::optional<int> Jyutan::HintFlag(std::string_view name) const {
  if (name == "onOpenJyutan") return onOpenJyutan ? 1 : 0;
  return std::nullopt;
}

bool Jyutan::IsOpen(const engine::World& world) {
  engine::GameObject* carpet = world.FindWithTag(tags::Jyutan.name);
  // An object with the tag but no Jyutan component counts as closed too.
  const Jyutan* jyutan = carpet ? carpet->GetComponent<Jyutan>() : nullptr;
  return jyutan && jyutan->onOpenJyutan;
}

}  // namespace game::room
