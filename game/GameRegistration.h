#pragma once

namespace engine {
class ComponentRegistry;
class ContentLibrary;
}  // namespace engine

namespace game {

// Registers every component of the game by the name content files use for it.
void RegisterGameComponents(engine::ComponentRegistry& registry);
// Registers the game's checks of its data assets (the camera table, the item size table).
void RegisterContentChecks(engine::ContentLibrary& content);

}  // namespace game
