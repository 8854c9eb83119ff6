// Gimmick units on the gimmick fixture: what a frame with a turning dial allocates, what a press
// on a unit's button costs, and how long the screen with the largest unit takes to build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/allocation_count.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryStore.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameInstance.h"

namespace {

const std::filesystem::path kFixture = ESCAPE_BENCH_FIXTURES "/gimmicks";
const char* const kLayers = "UICanvas/PanelWall/ScreenLayers";

// The fixture's game in play on one screen of units.
struct OnScreen {
  explicit OnScreen(int screen)
      : instance(game::LaunchOptions{kFixture, engine::Device{}, 1}, store) {
    instance.world().SetTraceSink(
        [this](const engine::MessageTrace& m) { taps += m.message == "PlayButtonTapSound"; });
    for (int i = 0; i < 250; ++i) Frame();  // to the title
    instance.world().SendToTag("UIController", "StartNewGame");
    for (int i = 0; i < 30; ++i) Frame();
    instance.world().SendToTag("PanelWall", "OnScreenButton", screen);
    for (int i = 0; i < 5; ++i) Frame();
  }
  void Frame() { instance.Frame(game::GameInstance::kFrameTime); }
  // Presses heard so far: every accepted press sends the tap sound to the mixer's tag.
  int TapSounds() { return taps; }
  engine::GameObject* Unit(const std::string& layerAndUnit) {
    return instance.world().FindByPath(std::string(kLayers) + "/" + layerAndUnit);
  }
  engine::MemoryStore store;
  game::GameInstance instance;
  int taps = 0;
};

void BM_FrameWithATurningDial(benchmark::State& state) {
  OnScreen play(201);
  engine::GameObject* dial = play.Unit("Screen201/Dial3");
  if (!dial) {
    state.SkipWithError("no dial");
    return;
  }
  game::GameState& gs = game::ApplicationController::Shared();
  long made = 0;
  long frames = 0;
  for (auto _ : state) {
    if (!gs.onMoveLock) {
      state.PauseTiming();
      play.instance.world().Send(dial, "OnButton1");
      state.ResumeTiming();
    }
    const long before = AllocationCount();
    play.Frame();
    made += AllocationCount() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(made) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FrameWithATurningDial)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// One press delivered to a unit as its button delivers it; the animations it starts are run
// to their end outside the measurement.
void BM_UnitPress(benchmark::State& state, int screen, const char* unit, const char* handler) {
  OnScreen play(screen);
  engine::GameObject* target = play.Unit("Screen" + std::to_string(screen) + "/" + unit);
  if (!target) {
    state.SkipWithError("no such unit on the screen");
    return;
  }
  const int tapsBefore = play.TapSounds();
  for (auto _ : state) {
    play.instance.world().Send(target, handler);
    state.PauseTiming();
    for (int i = 0; i < 40; ++i) play.Frame();
    state.ResumeTiming();
  }
  // Every press was taken (the crank plays its own sound instead).
  state.counters["presses_heard"] = play.TapSounds() - tapsBefore;
}
BENCHMARK_CAPTURE(BM_UnitPress, Dial6, 201, "Dial6", "OnButton3")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, KinkoDial, 201, "KinkoDial", "OnRightButton")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, CrankHandle, 201, "CrankHandle", "OnLeftButton")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, ButtonOshi9, 202, "ButtonOshi9", "OnButton4")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, SwitchOshi18, 203, "SwitchOshi18", "OnButton7")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, Moji5, 204, "Moji5", "OnUpButton3")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, Soroban5x3, 205, "Soroban5x3", "OnButton2")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, Narabikae5, 206, "Narabikae5", "OnButton2")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, PicturePuzzle, 206, "PicturePuzzle3x4", "OnButton1a")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UnitPress, Kinko, 207, "Kinko", "OnButton5")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The screen with the eighteen-button panel, built from its template (Awake of every unit
// included) under the screen layers; each copy is taken down outside the measurement.
void BM_CreateSwitchPanelScreen(benchmark::State& state) {
  OnScreen play(100);
  engine::World& world = play.instance.world();
  engine::GameObject* layers = world.FindByPath(kLayers);
  for (auto _ : state) {
    engine::GameObject* screen = world.Instantiate("Screen/Screen208", layers);
    state.PauseTiming();
    world.Destroy(screen);
    play.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateSwitchPanelScreen)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
