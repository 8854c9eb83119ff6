// Benchmarks of the game running on the real content: a frame of the title scene, saving the
// event string, and the headless player's speed against real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/headless/HeadlessPlayer.h"
#include "backends/sqlite/SqliteStore.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Graphic.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameInstance.h"

namespace {

const std::filesystem::path kContent = ESCAPE_CONTENT_DIR;
// The demo walkthrough plays the first slice's shop, kept as a fixture.
const std::filesystem::path kSliceContent = ESCAPE_SLICE_CONTENT_DIR;

// Counts the objects of a subtree.
int CountObjects(const engine::GameObject& o) {
  int n = 1;
  for (const auto& c : o.children()) n += CountObjects(*c);
  return n;
}

// One frame of the title scene, filled up to 500 objects, with 50 tweens running.
void BM_TitleSceneFrame(benchmark::State& state) {
  engine::MemoryStore store;
  game::LaunchOptions options{kContent, engine::Device{}, 1};
  game::GameInstance instance(options, store);
  engine::World& world = instance.world();
  for (int i = 0; i < 250; ++i) instance.Frame(game::GameInstance::kFrameTime);  // to the title
  int objects = 0;
  for (const auto& r : world.roots()) objects += CountObjects(*r);
  engine::GameObject* boards = world.FindByPath("UICanvas/Boards");
  std::vector<engine::GameObject*> filler;
  while (objects < 500) {
    auto o = world.CreateObject("Filler" + std::to_string(objects), boards);
    o->SetSize({40, 40});
    world.AddComponent<engine::Image>(*o);
    filler.push_back(o.get());
    ++objects;
  }
  for (int i = 0; i < 50; ++i) {
    engine::GameObject& o = *filler[static_cast<std::size_t>(i)];
    engine::NewTweenOn(o)
        .Append(engine::LocalMoveTweener(o, glm::vec3(100, 50, 0), 1.0f))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) instance.Frame(game::GameInstance::kFrameTime);
  state.counters["objects"] = objects;
  state.counters["tweens"] = static_cast<double>(world.tweens().ActiveCount());
}
BENCHMARK(BM_TitleSceneFrame)->Unit(benchmark::kMicrosecond);

// Setting one event writes the 100-character event string and flushes it to the SQLite store.
void BM_SaveEventStringAndFlush(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "escape-bench-events";
  std::filesystem::remove_all(dir);
  auto opened = backends::SqliteStore::Open(dir / "save.db");
  game::GameState gs;
  int n = 0;
  for (auto _ : state) {
    gs.eventInfo[static_cast<std::size_t>(n)] = false;  // so that the save writes
    gs.SaveEventInfoProc(*opened.store, n);
    n = (n + 1) % 100;
  }
  opened.store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveEventStringAndFlush)->Unit(benchmark::kMicrosecond);

// The demo walkthrough played by the headless player; reports simulated seconds per real second.
void BM_HeadlessDemoSpeed(benchmark::State& state) {
  std::ifstream file(kSliceContent / "demo" / "first-path.play");
  std::stringstream script;
  script << file.rdbuf();
  // The simulated length of the script: the sum of its waits plus one frame per tap.
  double simulated = 0.0;
  {
    std::istringstream lines(script.str());
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind("wait ", 0) == 0) simulated += std::stod(line.substr(5));
      if (line.rfind("tap ", 0) == 0) simulated += 1.0 / 60.0;
    }
  }
  const char* argv[] = {"escape-headless", "-"};
  double realSeconds = 0.0;
  for (auto _ : state) {
    std::istringstream in(script.str());
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    const int rc = headless::RunHeadless(2, argv, in, out, err, kSliceContent);
    realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (rc != 0) state.SkipWithError(err.str().c_str());
  }
  state.counters["simulated_s"] = simulated;
  state.counters["x_real_time"] =
      simulated * static_cast<double>(state.iterations()) / (realSeconds > 0 ? realSeconds : 1);
}
BENCHMARK(BM_HeadlessDemoSpeed)->Unit(benchmark::kMillisecond);

}  // namespace
