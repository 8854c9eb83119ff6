#pragma once

#include "engine/render/Camera.h"

namespace engine {

// A second camera that shows a few objects close up (an item held up to the player) over the
// interface. It is never the main camera, so moving it leaves the room's view alone.
class ZoomCamera : public Camera {
 public:
  ZoomCamera() { m_IsMain = false; }
  static void Describe(TypeBuilder<ZoomCamera>& b) {
    b.Field("m_FieldOfView", &Camera::m_FieldOfView)
        .Field("m_Near", &Camera::m_Near)
        .Field("m_Far", &Camera::m_Far);
  }
};

}  // namespace engine
