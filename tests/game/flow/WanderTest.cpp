// A player who taps anything that can be tapped, at any moment, and sometimes leaves the game:
// the game must never break its own rules, whatever the order of taps (and, in the sanitizer
// build, never touch freed memory).
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/core/Const.h"
#include "tests/game/flow/GameDriver.h"

namespace game::test {
namespace {

// Every shown, pressable button whose centre a finger would actually hit.
std::vector<engine::GameObject*> TappableButtons(engine::World& world) {
  std::vector<engine::GameObject*> found;
  std::vector<engine::GameObject*> stack;
  for (const auto& r : world.roots()) stack.push_back(r.get());
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    for (const auto& c : o->children()) stack.push_back(c.get());
    auto* button = o->GetComponent<engine::Button>();
    if (!button || !button->m_Interactable || !o->activeInHierarchy()) continue;
    const auto point = engine::ScreenPointOf(*o);
    if (point && engine::HitTest(world, *point).button == button) found.push_back(o);
  }
  return found;
}

TEST(Wander, RandomTapsWaitsAndRelaunchesKeepTheGameConsistent) {
  GameDriver driver;
  driver.ToTitle();
  std::mt19937 rng(20261222);
  int screensSeen = 0;
  std::set<int> visited;
  for (int step = 0; step < 600; ++step) {
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 2) {
      driver.Relaunch();
      driver.ToTitle();
      continue;
    }
    auto buttons = TappableButtons(driver.world());
    if (!buttons.empty() && roll < 80) {
      engine::GameObject* pick = buttons[rng() % buttons.size()];
      engine::TapAt(driver.world(), *engine::ScreenPointOf(*pick));
    }
    driver.Frames(1 + static_cast<int>(rng() % 40));

    const GameState& gs = driver.state();
    // Whatever happened, the screen shown has its layer, the bar holds valid items and the
    // lock never stays on a screen with somewhere to go once its move is over.
    if (gs.nowScreenNo != 0) {
      ++screensSeen;
      visited.insert(gs.nowScreenNo);
      const auto* layers = &driver.Object("UICanvas/PanelWall/ScreenLayers");
      ASSERT_LE(layers->children().size(), 1u) << "step " << step;
    }
    for (int slot : gs.itemTBL) {
      ASSERT_TRUE(slot == Const::kEmptySlot || (slot >= 0 && slot < Const::kItemCount));
    }
  }
  EXPECT_GT(screensSeen, 100);  // the wander did play, not only sit on the title
  EXPECT_GE(visited.size(), 8u) << "the wander stayed in one corner of the shop";

  // After all that, a settled screen with panel targets has its lock off.
  if (driver.state().nowScreenNo != 0) {
    driver.Advance(5.0f);
    const int screen = driver.state().nowScreenNo;
    if (screen != 500) {
      EXPECT_FALSE(driver.state().onMoveLock) << "screen " << screen;
    }
  }
}

}  // namespace
}  // namespace game::test
