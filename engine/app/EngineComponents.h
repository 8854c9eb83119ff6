#pragma once

namespace engine {

class ComponentRegistry;

// Registers the engine's own components (camera, canvas, image, text, button) by the names
// content files use for them.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
