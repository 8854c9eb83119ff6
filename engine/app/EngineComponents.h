#pragma once

namespace engine {

class ComponentRegistry;
class ContentLibrary;

// Registers the engine's own components (camera, canvas, image, text, button) by the names
// content files use for them.
void RegisterEngineComponents(ComponentRegistry& registry);

// Adds the engine's checks of content to a library: every button's handler is handled on its
// target. The application calls it next to the game's own checks, before ContentLibrary::Check.
void RegisterEngineContentChecks(ContentLibrary& content);

}  // namespace engine
