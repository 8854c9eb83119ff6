// Costs on the shipped content: one frame of the title scene with the whole room (the shop, the
// tunnel, the mine and the street: several hundred objects, the bird idling, the tea steaming)
// standing behind it, the objects counted; one set-up of that whole room for a new game; and the
// room's longest walkthroughs (the first half, the whole game) played through the headless
// player, as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/headless/GameSession.h"
#include "apps/headless/Script.h"
#include "apps/headless/ScriptRunner.h"
#include "apps/headless/StoreHandle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryStore.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameInstance.h"

namespace {

int CountObjects(const engine::GameObject& o) {
  int n = 1;
  for (const auto& c : o.children()) n += CountObjects(*c);
  return n;
}

// The shipped game launched on a store in memory and played to its title, the whole room behind.
struct ShippedTitle {
  ShippedTitle() {
    game::ApplicationController::ResetShared();
    for (int i = 0; i < 300; ++i) instance.Frame(game::GameInstance::kFrameTime);
    room = instance.world().FindWithTag("RoomController");
  }
  ~ShippedTitle() { game::ApplicationController::ResetShared(); }
  engine::MemoryStore store;
  game::GameInstance instance{
      game::LaunchOptions{std::filesystem::path(ESCAPE_CONTENT_DIR), engine::Device{}, 1}, store};
  engine::GameObject* room = nullptr;
};

void BM_TitleFrameWithTheShippedRoom(benchmark::State& state) {
  ShippedTitle title;
  game::GameInstance& instance = title.instance;
  engine::GameObject* room = title.room;
  for (auto _ : state) instance.Frame(game::GameInstance::kFrameTime);
  state.counters["room_objects"] = room ? CountObjects(*room) : 0;
}
BENCHMARK(BM_TitleFrameWithTheShippedRoom)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// "SetRoom" on the shipped room for a new game (every event clear, the memo in the bar), as the
// interface sends it when a new game starts.
void BM_NewGameSetRoomShippedRoom(benchmark::State& state) {
  ShippedTitle title;
  engine::GameObject* room = title.room;
  if (!room) {
    state.SkipWithError("the shipped content has no room controller");
    return;
  }
  for (auto _ : state) title.instance.world().Send(room, "SetRoom");
}
BENCHMARK(BM_NewGameSetRoomShippedRoom)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A walkthrough of content/walkthroughs played from start to end on a store in memory; the
// counter "x_real_time" is the game time it covers divided by the time it took.
void PlayWalkthrough(benchmark::State& state, const char* name) {
  const std::filesystem::path file =
      std::filesystem::path(ESCAPE_CONTENT_DIR) / "walkthroughs" / name;
  std::ifstream in(file);
  if (!in) {
    state.SkipWithError("no such walkthrough");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const headless::Script script = headless::ParseScript(text.str());
  double gameSeconds = 0.0, wallSeconds = 0.0;
  for (auto _ : state) {
    game::ApplicationController::ResetShared();
    std::ostringstream out, log;
    headless::StoreHandle store = headless::StoreHandle::InMemory();
    game::LaunchOptions options{std::filesystem::path(ESCAPE_CONTENT_DIR), engine::Device{}, 1};
    options.device.developerSwitch = true;
    const auto begin = std::chrono::steady_clock::now();
    headless::GameSession session(options, store, headless::TraceMode::Off, out, log);
    headless::ScriptRunner runner(session, out);
    if (const auto failure = runner.Run(script)) {
      state.SkipWithError(("the walkthrough fails: " + failure->reason).c_str());
      return;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    gameSeconds += static_cast<double>(session.framesRun()) / 60.0;
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  game::ApplicationController::ResetShared();
}

void BM_WalkthroughFirstHalf(benchmark::State& state) {
  PlayWalkthrough(state, "first-half.play");
}
BENCHMARK(BM_WalkthroughFirstHalf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole game from a new game to the complete ending, with a relaunch after every stage.
void BM_WalkthroughWholeGame(benchmark::State& state) {
  PlayWalkthrough(state, "ending-complete.play");
}
BENCHMARK(BM_WalkthroughWholeGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
