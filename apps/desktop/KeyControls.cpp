/*
 * Turns a game key into a tap on the button it stands for. The arrow keys look up their button on
 * the panel, while the menu key searches the draw list; both then go through the same reachability
 * check before tapping.
 */
#include "apps/desktop/KeyControls.h"

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiDrawList.h"
#include "game/navigation/PanelWall.h"

namespace desktop {

namespace {

// Taps the object's centre when that tap reaches the object's own button.
bool TapIfReachable(engine::World& world, engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  auto* button = object->GetComponent<engine::Button>();
  const auto point = engine::ScreenPointOf(*object);
  if (!button || !point) return false;
  // A tap goes to whatever lies on top at that point, so without this test a covered button's key
  // would press the thing covering it.
  if (engine::HitTest(world, *point).button != button) return false;
  return engine::TapAt(world, *point).pressed;
}

// The first panel found in root order decides. Null, when there is no panel, is handled by the
// caller's reachability check.
engine::GameObject* PanelButton(const engine::World& world, GameKey key) {
  for (const auto& root : world.roots()) {
    auto* panel = root->GetComponentInChildren<game::PanelWall>();
    if (!panel) continue;
    switch (key) {
      case GameKey::Left:
        return panel->m_LeftButtonObj.get();
      case GameKey::Right:
        return panel->m_RightButtonObj.get();
      case GameKey::Back:
        return panel->m_BackButtonObj.get();
      case GameKey::Menu:
        return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

bool PressKey(engine::World& world, GameKey key) {
  if (key != GameKey::Menu) return TapIfReachable(world, PanelButton(world, key));
  // The top-most shown button that opens the menu.
  const std::vector<engine::UiDrawItem> items = engine::BuildUiDrawList(world);
  // Goes from the last drawn item to the first; an opener that is covered fails the check and the
  // search goes on.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* button = it->object->GetComponent<engine::Button>();
    if (button && button->m_Handler == "OnMenuButton" && TapIfReachable(world, it->object))
      return true;
  }
  return false;
}

}  // namespace desktop
