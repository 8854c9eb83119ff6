#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace game::room {

// The turning parts of the three cat figures, on the child "NekoButtonController" of the room.
// At every set-up they are turned to show the saved cat-dial code, the code that opens the dial
// box: each of the six values picks an angle of `m_Kakudo`.
class NekoButtonController : public engine::Component {
 public:
  static constexpr std::array<const char*, 6> kButtonNames = {"neko1button1", "neko1button2",
                                                              "neko2button1", "neko2button2",
                                                              "neko3button1", "neko3button2"};
  static constexpr std::array<float, 4> m_Kakudo = {0.0f, 45.0f, 90.0f, 135.0f};

  static void Describe(engine::TypeBuilder<NekoButtonController>& b);
  void Awake() override;
  void SetInitNekoButton();

 private:
  std::array<engine::ObjectRef, 6> buttons_;
  std::array<glm::vec3, 6> eulerBK_{};
};

}  // namespace game::room
