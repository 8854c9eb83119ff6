#pragma once

#include <glm/glm.hpp>
#include <string>

#include "game/room/OpenCloseFixture.h"

namespace game::room {

// A drawer: slides its own object along one axis (`Type` 0 x, 1 y, any other z) to `m_MovePos`
// and back to where it was authored. Tagged "Hikidashi1" to "Hikidashi8" for the set-up.
class HikidashiController : public OpenCloseFixture {
 public:
  int Type = 0;
  float m_MovePos = 0.0f;
  float m_CloseTime = 0.8f;
  bool m_OnSound = false;
  std::string m_SoundName;

  static void Describe(engine::TypeBuilder<HikidashiController>& b);
  void Awake() override;

  glm::vec3 closedPosition() const { return closedPos_; }
  glm::vec3 openPosition() const;

 protected:
  void PoseOpen() override;
  void PoseClosed() override;
  void AnimateOpen() override;
  void AnimateClose() override;
  void PlaySound() override;

 private:
  glm::vec3 closedPos_{0.0f};
};

}  // namespace game::room
