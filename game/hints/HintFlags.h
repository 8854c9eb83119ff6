#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Message.h"

namespace engine {
class World;
}

namespace game {

// A room component whose state the hints read back when they put the room back: the room
// controller's "m_OnEFF_ShinyStarPear", the bird's "m_OnEffShinyStar", the carpet's
// "onOpenJyutan", the mine's "m_LightStatus". Each owner answers for the names it keeps.
class HintFlagSource {
 public:
  virtual ~HintFlagSource() = default;
  virtual std::optional<int> HintFlag(std::string_view name) const = 0;
};

// The value of `name` on the first component of the object tagged `tag` that knows it;
// `fallback` when there is no such object or component.
int ReadHintFlag(const engine::World& world, engine::Tag tag, std::string_view name, int fallback);

}  // namespace game
