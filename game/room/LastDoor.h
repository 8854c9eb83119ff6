#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// A door that ends the game: on "OpenTobira" it takes the menu, the panel buttons and the item
// bar away, swings to its open angles (world space) and then starts the game-clear sequence.
class LastDoor : public engine::Component {
 public:
  glm::vec3 m_OpenAngle{0.0f, -110.0f, 0.0f};
  float m_OpenTime = 3.0f;

  static void Describe(engine::TypeBuilder<LastDoor>& b);
  void OpenTobira();
};

}  // namespace game::room
