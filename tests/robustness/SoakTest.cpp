// The soak: a player who taps anything that can be tapped, at any moment, waits at random and
// sometimes leaves the game, on a save file, over the fixtures with the item bar, the gimmick
// units and the screens. After every step the game must keep every promise it makes: the item
// bar agrees with the record, the lock never stays on once a move is over, no layer is left from
// a screen that is gone, and the file holds exactly what the record says. In the sanitizer build
// it also shows that no tap reaches freed memory.
//
// ctest runs a short form. The long form is run by hand:
//   ESCAPE_SOAK_TAPS=1000000 TMPDIR=/dev/shm build/tests/escape_tests --gtest_filter='*Soak*'
// The save file is synced at every flush, and on the screens fixture the player leaves every
// few taps (its screens offer little to tap), so on a disk most of the time is spent waiting for
// syncs; a file in memory (TMPDIR on a tmpfs) leaves the game's own work.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "backends/sqlite/SqliteStore.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/core/Const.h"
#include "game/core/GameInstance.h"
#include "game/core/GameState.h"
#include "game/items/ItemController.h"
#include "game/navigation/PanelWall.h"
#include "tests/engine/store/ScratchDirectory.h"
#include "tests/game/items/ItemBarInvariants.h"
#include "tests/robustness/FilePlay.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using game::GameState;

constexpr std::string_view kScreenLayers = "UICanvas/PanelWall/ScreenLayers";
// Longer than any move, opening or burning board of the fixtures: a lock held this long with no
// end in sight is one that was left set.
constexpr double kLongestLockSeconds = 20.0;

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

// Every field the record keeps in the store equals what the store holds under its key. Keys the
// game has not written yet (a setting never changed) are not compared.
testing::AssertionResult StoreMatchesRecord(GameState& gs, const engine::KeyValueStore& store) {
  testing::AssertionResult result = testing::AssertionSuccess();
  bool ok = true;
  GameState::VisitFields([&](const game::RecordField& field, auto member) {
    using game::StoredAs;
    if (!ok || field.stored == StoredAs::Nothing) return;
    const auto& value = gs.*member;
    using Value = std::decay_t<decltype(value)>;
    const auto differ = [&](std::string_view key, const std::string& stored,
                            const std::string& held) {
      ok = false;
      result = testing::AssertionFailure() << field.name << ": the store holds " << stored
                                           << " under " << key << ", the record " << held;
    };
    if constexpr (std::is_same_v<Value, float>) {
      if (store.HasKey(field.key) && store.GetFloat(field.key) != value)
        differ(field.key, std::to_string(store.GetFloat(field.key)), std::to_string(value));
    } else if constexpr (std::is_arithmetic_v<Value>) {
      if (store.HasKey(field.key) && store.GetInt(field.key) != static_cast<int>(value))
        differ(field.key, std::to_string(store.GetInt(field.key)), std::to_string(value));
    } else if constexpr (std::is_same_v<typename Value::value_type, bool>) {
      const std::string held = game::EncodeFlags(value);
      if (store.HasKey(field.key) && store.GetString(field.key) != held)
        differ(field.key, store.GetString(field.key), held);
    } else if (field.stored == StoredAs::Digits) {
      const std::string held = game::EncodeDigits(value);
      if (store.HasKey(field.key) && store.GetString(field.key) != held)
        differ(field.key, store.GetString(field.key), held);
    } else if (field.stored == StoredAs::IntEach) {
      for (std::size_t i = 0; ok && i < value.size(); ++i) {
        const std::string_view key = field.keys[i];
        if (store.HasKey(key) && store.GetInt(key) != value[i])
          differ(key, std::to_string(store.GetInt(key)), std::to_string(value[i]));
      }
    }
  });
  return result;
}

long TapsToPlay() {
  const char* asked = std::getenv("ESCAPE_SOAK_TAPS");
  return asked != nullptr ? std::atol(asked) : 2000;
}

struct SoakContent {
  const char* name;
  const char* folder;  // below the fixtures
};

void PrintTo(const SoakContent& content, std::ostream* out) {
  *out << content.name;
}

class Soak : public testing::TestWithParam<SoakContent> {};

TEST_P(Soak, RandomTapsWaitsAndRelaunchesKeepEveryPromise) {
  const auto started = std::chrono::steady_clock::now();
  engine::testing_support::ScratchDirectory scratch;
  const fs::path file = scratch / "save.db";
  FilePlay play(file, fs::path(ESCAPE_TEST_FIXTURES) / GetParam().folder);
  ASSERT_TRUE(play.ToTitle());
  GameState& gs = play.session().state();
  // The file's store, opened afresh at every relaunch.
  const auto sqlite = [&play] { return dynamic_cast<const backends::SqliteStore*>(&play.store()); };
  ASSERT_NE(sqlite(), nullptr) << play.handle().notice();

  std::mt19937 rng(20261223);
  const long taps = TapsToPlay();
  long tapped = 0, steps = 0, relaunches = 0, frames = 0;
  double lockedFor = 0.0;
  int idle = 0;  // steps in a row with nothing to tap
  std::set<int> visited;
  std::string last = "the start";
  // A game where nothing can be tapped for long ends the soak, and fails it below.
  const long maxSteps = 20 * taps + 1000;
  while (tapped < taps && steps < maxSteps) {
    ++steps;
    std::string did;
    const int roll = static_cast<int>(rng() % 200);
    // A player with nothing left to tap for a while leaves the game too.
    if (roll == 0 || idle >= 30) {
      idle = 0;
      // Leaving the game: what comes back is what the file kept, every item in its state and
      // slot (a selection or a zoom is only dropped once the game goes on).
      const auto states = gs.itemInfo;
      const auto slots = gs.itemTBL;
      const bool saved = gs.saveGameOn == game::Const::SaveGame::DATA_ARI;
      ASSERT_TRUE(play.Relaunch()) << "after " << last;
      ++relaunches;
      lockedFor = 0.0;
      if (saved) {
        ASSERT_EQ(gs.itemTBL, slots) << "the slots came back changed after " << last;
        ASSERT_EQ(gs.itemInfo, states) << "the items came back changed after " << last;
      }
      did = "relaunch";
    } else {
      const auto buttons = TappableButtons(play.world());
      idle = buttons.empty() ? idle + 1 : 0;
      if (buttons.empty() && gs.nowScreenNo == 0 && play.world().sceneName() == "title") {
        // A title without buttons (the screens fixture): the game starts as its start would.
        play.world().SendToTag("UIController", "StartNewGame");
        did = "start";
      } else if (!buttons.empty() && roll < 170) {
        engine::GameObject* pick = buttons[rng() % buttons.size()];
        did = "tap " + pick->Path();
        engine::TapAt(play.world(), *engine::ScreenPointOf(*pick));
        ++tapped;
      }
      // Mostly quick taps, now and then a long look around.
      const int wait =
          roll % 10 == 0 ? 60 + static_cast<int>(rng() % 600) : 1 + static_cast<int>(rng() % 30);
      play.session().RunFrames(wait);
      frames += wait;
      did += " then " + std::to_string(wait) + " frames";
      lockedFor = gs.onMoveLock ? lockedFor + wait * game::GameInstance::kFrameTime : 0.0;
    }
    const std::string step =
        "step " + std::to_string(steps) + ": " + did + " (before: " + last + ")";

    // Every change is flushed the moment it happens, so what the store holds is in the file.
    ASSERT_FALSE(sqlite()->HasUnflushedChanges()) << step;
    ASSERT_TRUE(StoreMatchesRecord(gs, play.store())) << step;
    // In play (the bar is filled when a game starts, not on the title):
    if (gs.nowScreenNo != 0) {
      if (const auto* bar = game::ItemController::Find(play.world())) {
        ASSERT_TRUE(game::test::ItemBarHolds(gs, *bar)) << step;
      }
      visited.insert(gs.nowScreenNo);
      const engine::GameObject* layers = play.world().FindByPath(kScreenLayers);
      ASSERT_NE(layers, nullptr) << step;
      ASSERT_LE(layers->children().size(), 1u) << "a layer of a screen that is gone; " << step;
      for (const auto& layer : layers->children()) {
        ASSERT_EQ(layer->name(), "Screen" + std::to_string(gs.nowScreenNo)) << step;
      }
      const auto* wall = play.world().FindWithTag("PanelWall");
      const auto* panel = wall ? wall->GetComponent<game::PanelWall>() : nullptr;
      const auto& targets = panel ? panel->m_MoveButtonInfo : game::MoveButtonInfo{};
      if (targets.leftNo != 0 || targets.rightNo != 0 || targets.backNo != 0) {
        ASSERT_LT(lockedFor, kLongestLockSeconds)
            << "the lock stayed on screen " << gs.nowScreenNo << "; " << step;
      }
    }
    last = did;
  }

  const double hours = frames * game::GameInstance::kFrameTime / 3600.0;
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << GetParam().name << ": " << tapped << " taps, " << relaunches << " relaunches, "
            << hours << " simulated hours, " << visited.size() << " screens, " << wall
            << " s wall\n";
  EXPECT_EQ(tapped, taps) << "the game stopped offering anything to tap after " << last;
  EXPECT_GE(visited.size(), 2u) << "the soak never got beyond one screen";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Soak,
                         testing::Values(SoakContent{"Items", "items"},
                                         SoakContent{"Gimmicks", "gimmicks"},
                                         SoakContent{"Screens", "game/shell"}),
                         [](const testing::TestParamInfo<SoakContent>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace robustness
