/*
 * Swaps one image between a locked and an unlocked picture when one of three messages arrives; of
 * the two unlock messages, only one also plays a sound.
 */
#include "game/gimmicks/LockImageObj.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIMessages.h"

namespace game {

void LockImageObj::Describe(engine::TypeBuilder<LockImageObj>& b) {
  b.Field("m_LockImage", &LockImageObj::m_LockImage)
      .Field("m_LockSprite", &LockImageObj::m_LockSprite)
      .Field("m_UnLockSprite", &LockImageObj::m_UnLockSprite)
      .Field("m_UnlockSound", &LockImageObj::m_UnlockSound);
  b.Handler(msgs::LockKey, &LockImageObj::LockKey)
      .Handler(msgs::UnlockKey, &LockImageObj::UnlockKey)
      .Handler(msgs::UnlockKeyNoSound, &LockImageObj::UnlockKeyNoSound);
}

void LockImageObj::ShowSprite(const std::string& sprite) {
  // With no target set, the picture is drawn on this component's own object. A target without an
  // Image is left alone.
  engine::GameObject* target = m_LockImage ? m_LockImage.get() : &gameObject();
  if (auto* image = target->GetComponent<engine::Image>()) image->m_Sprite = sprite;
}

void LockImageObj::LockKey() {
  ShowSprite(m_LockSprite);
}

void LockImageObj::UnlockKey() {
  ShowSprite(m_UnLockSprite);
  // The sound is optional: the picture has already changed when it is looked up.
  if (auto* sound = m_UnlockSound ? m_UnlockSound->GetComponent<engine::AudioSource>() : nullptr)
    sound->Play();
}

void LockImageObj::UnlockKeyNoSound() {
  ShowSprite(m_UnLockSprite);
}

}  // namespace game
