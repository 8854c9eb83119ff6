// The item bar on the item fixture with the SQLite store: a pickup (state and all slots written
// and flushed, the cell made from its template) and the opening of the item zoom board.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "backends/sqlite/SqliteStore.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameInstance.h"
#include "game/items/ItemRecords.h"

namespace {

const std::filesystem::path kItemFixture =
    std::filesystem::path(ESCAPE_CONTENT_DIR) / ".." / "tests" / "fixtures" / "items";

// A game started on the fixture, on a fresh SQLite store, removed when done.
struct ItemGame {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "escape-bench-items";
  std::unique_ptr<engine::KeyValueStore> store;
  std::unique_ptr<game::GameInstance> instance;

  ItemGame() {
    std::filesystem::remove_all(dir);
    store = backends::SqliteStore::Open(dir / "save.db").store;
    instance = std::make_unique<game::GameInstance>(
        game::LaunchOptions{kItemFixture, engine::Device{}, 1}, *store);
    for (int i = 0; i < 250; ++i) Frame();  // to the title
    world().SendToTag("UIController", "StartNewGame");
    for (int i = 0; i < 60; ++i) Frame();
  }
  ~ItemGame() {
    instance.reset();
    store.reset();
    std::filesystem::remove_all(dir);
  }
  engine::World& world() { return instance->world(); }
  void Frame() { instance->Frame(game::GameInstance::kFrameTime); }
};

void BM_PickUpItem(benchmark::State& state) {
  ItemGame g;
  constexpr int kItems[] = {1, 2, 6, 7, 8, 9, 11, 12, 13, 14};
  int n = 0;
  for (auto _ : state) {
    const int item = kItems[n];
    g.world().SendToTag("ItemController", "GetAgainItem", item);
    state.PauseTiming();
    // Keep the bar from filling up: every ten pickups the same ten items are given away.
    if (++n == static_cast<int>(std::size(kItems))) {
      n = 0;
      for (int i : kItems) g.world().SendToTag("ItemController", "DeleteItem", i);
      g.Frame();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PickUpItem)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenZoomItemBoard(benchmark::State& state) {
  ItemGame g;
  g.world().SendToTag("ItemController", "GetAgainItem", 2);
  for (auto _ : state) {
    g.world().SendToTag("UIController", "DispZoomItemBoard", game::ZoomItemInfo(2, 1));
    state.PauseTiming();
    g.Frame();  // its first frame; the next opening replaces it
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenZoomItemBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
