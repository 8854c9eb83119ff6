#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// A key that is pushed into its lock and turned (the attaché-case key, the last key). It is
// hidden except while it plays: its sender shows it just before "AnimeKey". After the turn it
// sounds the unlock and, half a second later, moves the view to `m_ScreenNo` and hides.
class AnimeItemKey : public engine::Component {
 public:
  int KeyHoko = 0;  // axis of the push: 0 x, 1 y, any other z
  float m_MovePos = 0.0f;
  int m_KeyAngle = 0;  // axis of the turn, about the key's own axes
  float m_KaitenKakudo = -90.0f;
  int m_ScreenNo = 0;

  static void Describe(engine::TypeBuilder<AnimeItemKey>& b);
  void Awake() override;
  void AnimeKey();

 private:
  glm::vec3 posBK_{0.0f};
  glm::quat rotBK_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game::room
