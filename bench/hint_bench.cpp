// The hint board on the hint fixture: its opening (the board's template, the choice of the
// hint, the camera stored and moved, the hint's template and its first page staged), timed
// from "DispHintBoard" to the end of the frame in which the Starts run. The board is closed
// again outside the timing. The store is in memory: a view after the first writes nothing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/store/MemoryStore.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameInstance.h"

namespace {

const std::filesystem::path kHintFixture =
    std::filesystem::path(ESCAPE_CONTENT_DIR) / ".." / "tests" / "fixtures" / "hints";

struct HintGame {
  engine::MemoryStore store;
  std::unique_ptr<game::GameInstance> instance;

  HintGame() {
    instance = std::make_unique<game::GameInstance>(
        game::LaunchOptions{kHintFixture, engine::Device{}, 1}, store);
    for (int i = 0; i < 250; ++i) Frame();  // to the title
    world().SendToTag("UIController", "StartNewGame");
    for (int i = 0; i < 90; ++i) Frame();
  }
  engine::World& world() { return instance->world(); }
  void Frame() { instance->Frame(game::GameInstance::kFrameTime); }
};

// Hint 1: three camera pages with drawers, a door, messages and the answer button.
void BM_OpenHintBoard(benchmark::State& state) {
  HintGame g;
  for (auto _ : state) {
    g.world().SendToTag("UIController", "DispHintBoard");
    g.Frame();
    state.PauseTiming();
    g.world().SendToTag("HintBoard", "CloseProc");
    g.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenHintBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Answer 73: seven pages and six coloured buttons stored and staged.
void BM_OpenAnswerBoard(benchmark::State& state) {
  HintGame g;
  game::ApplicationController::Shared().hintNo = 73;
  for (auto _ : state) {
    g.world().SendToTag("UIController", "DispAnswerBoard");
    g.Frame();
    state.PauseTiming();
    g.world().SendToTag("AnswerBoard", "CloseProc");
    g.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAnswerBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
