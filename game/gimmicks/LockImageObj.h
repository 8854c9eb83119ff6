#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game {

// The lock icon shown while a lock is on screen: the locked picture, or the unlocked one with
// or without its unlock sound.
class LockImageObj : public engine::Component {
 public:
  engine::ObjectRef m_LockImage;
  std::string m_LockSprite;
  std::string m_UnLockSprite;
  engine::ObjectRef m_UnlockSound;  // the object whose audio player holds the unlock sound

  static void Describe(engine::TypeBuilder<LockImageObj>& b);
  void LockKey();
  void UnlockKey();
  void UnlockKeyNoSound();

 private:
  void ShowSprite(const std::string& sprite);
};

}  // namespace game
