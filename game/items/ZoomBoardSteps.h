#pragma once

#include <functional>

#include "engine/scene/ObjectRef.h"

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace game::zoomboard {

// The closing tap of every zoom board: the tap sound, a punch of the close picture by 0.5 over
// 0.2 s, then `close` when the punch ends (at once when the board has no close picture). `close`
// does not run if the board is gone by then.
void CloseWithPunch(engine::Component& board, const engine::ObjectRef& closePicture,
                    std::function<void()> close);

// The zoomed item (the lowest number in that state) goes back to carried and is saved, and every
// cell but the selected item's hides its frame.
void ReleaseZoomedItem(engine::World& world);

// The room controller's item camera group, or nullptr.
engine::GameObject* ItemCameraGroup(engine::World& world);
// Hides every model of the group's "itemObj".
void HideItemModels(engine::GameObject& group);

inline constexpr float kClosePunch = 0.5f;
inline constexpr float kClosePunchSeconds = 0.2f;

}  // namespace game::zoomboard
