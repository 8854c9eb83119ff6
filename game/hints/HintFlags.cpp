/*
 * Reads one named state of a tagged room object for the hints; a component that has no value for
 * the name is passed over.
 */
#include "game/hints/HintFlags.h"

#include "engine/scene/World.h"

namespace game {

int ReadHintFlag(const engine::World& world, engine::Tag tag, std::string_view name, int fallback) {
  const engine::GameObject* owner = world.FindWithTag(tag);
  if (!owner) return fallback;
  for (const auto& c : owner->components())
    if (const auto* source = dynamic_cast<const HintFlagSource*>(c.get()))
      if (const auto value = source->HintFlag(name)) return *value;
  return fallback;
}

}  // namespace game
