#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

class World;

// A full-screen transition drawn over the camera's view (under the interface): switched on or
// off, and covering the view by its cut-off value. It is drawn as a dark iris closing on the
// middle of the view: up to kIrisOpenAt the view is whole, from there the iris closes until at
// kIrisClosedAt (the room's covers end there) nothing of the view is left; the room's uncovers
// run it back from 2.5 to 1.8, which opens it fully, and then switch it off. The game only sets
// `on` and `cutoff`; drawing reads them.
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

inline constexpr float kIrisOpenAt = 1.8f;
inline constexpr float kIrisClosedAt = 2.5f;
// The width of the iris's soft edge, as a share of the way from the middle to a corner.
inline constexpr float kIrisEdge = 0.25f;

// How far the iris has closed at a cut-off: 0 open, 1 shut, eased at both ends.
float IrisClosing(float cutoff);
// How dark the iris leaves a point `distance` from the middle of the view (0 the middle, 1 a
// corner), when it has closed by `closing`: 0 untouched, 1 black. The drawing's shader works
// out the same.
float IrisShade(float closing, float distance);
// The share of a view of the given width / height that the iris darkens at a cut-off (each
// point counted by its darkness), 0 none to 1 all.
float TransitionCoverage(float cutoff, float aspect);

}  // namespace engine
