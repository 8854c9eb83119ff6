#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

class World;

// A camera looking along its object's forward axis; the main camera draws the room.
class Camera : public Component {
 public:
  float m_FieldOfView = 60.0f;  // vertical, degrees
  float m_Near = 0.1f;
  float m_Far = 500.0f;
  bool m_IsMain = true;

  static void Describe(TypeBuilder<Camera>& b) {
    b.Field("m_FieldOfView", &Camera::m_FieldOfView)
        .Field("m_Near", &Camera::m_Near)
        .Field("m_Far", &Camera::m_Far)
        .Field("m_IsMain", &Camera::m_IsMain);
  }

  // The main camera: the first active camera marked main, else the first active camera.
  static Camera* Main(const World& world);
};

}  // namespace engine
