#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

// The game's components by part, each part registered from a file of its own. Every Register<T>
// expands to the whole of the class's description, so one function of them all was the largest
// unit of the build by far; in parts they compile in parallel and each in a fraction of the time.
namespace game {

// Registers the game's core, the screen navigation, the developer tools and the sound.
void RegisterCoreComponents(engine::ComponentRegistry& r);
// Registers the item bar, its buttons and the zoom boards.
void RegisterItemComponents(engine::ComponentRegistry& r);
// Registers the interface shell and the advertising.
void RegisterShellComponents(engine::ComponentRegistry& r);
// Registers the gimmick units turned or pressed: dials, levers and push-button codes.
void RegisterDialAndButtonUnits(engine::ComponentRegistry& r);
// Registers the gimmick units chosen or arranged: selectors, the room's locks, arrangements and
// symbol wheels.
void RegisterSelectorAndWheelUnits(engine::ComponentRegistry& r);
// Registers the room's scenario and its scripted screens.
void RegisterRoomComponents(engine::ComponentRegistry& r);
// Registers the hints and answers.
void RegisterHintComponents(engine::ComponentRegistry& r);

}  // namespace game
