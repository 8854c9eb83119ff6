#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/room/OpenCloseFixture.h"

namespace game::room {

// A hinged door of one or two leaves. The instant poses set the leaves' local rotations; the
// swings turn them to the same angles in world space, which agree because the room's moving
// parts sit under unrotated parents. Tagged "Hiraki1" to "Hiraki8" for the set-up.
class HirakiController : public OpenCloseFixture {
 public:
  engine::ObjectRef m_Hiraki1Obj;
  engine::ObjectRef m_Hiraki2Obj;
  bool m_OnDoubleHiraki = false;
  glm::vec3 m_OpenAngle1{0.0f};
  glm::vec3 m_OpenAngle2{0.0f};
  bool m_OnSound = false;
  std::string m_SoundName;

  static void Describe(engine::TypeBuilder<HirakiController>& b);
  void Awake() override;

 protected:
  void PoseOpen() override;
  void PoseClosed() override;
  void AnimateOpen() override;
  void AnimateClose() override;
  void PlaySound() override;

 private:
  void Swing(const glm::vec3& angle1, const glm::vec3& angle2);
  glm::vec3 closedAngle1_{0.0f};
  glm::vec3 closedAngle2_{0.0f};
};

}  // namespace game::room
