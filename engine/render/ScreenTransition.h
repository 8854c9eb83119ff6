#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

class World;

// A full-screen transition drawn over the camera's view: switched on or off, and covering the
// view by its cut-off value (0 shows everything; the room's transitions run it up to 2.5 to
// cover). Drawing will read `on` and `cutoff`; the game only ever sets them.
class ScreenTransition : public Component {
 public:
  bool m_On = false;
  float m_Cutoff = 0.0f;

  static void Describe(TypeBuilder<ScreenTransition>& b) {
    b.Field("m_On", &ScreenTransition::m_On).Field("m_Cutoff", &ScreenTransition::m_Cutoff);
  }

  void SetOn(bool on) { m_On = on; }
  void SetCutoff(float cutoff) { m_Cutoff = cutoff; }
  bool on() const { return m_On; }
  float cutoff() const { return m_Cutoff; }

  // The transition of the main camera, or nullptr when it has none.
  static ScreenTransition* OfMainCamera(const World& world);
};

}  // namespace engine
