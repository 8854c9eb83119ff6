// Draws frames at 1080 x 1920 on whatever OpenGL ES 3.0 the machine has (here Mesa's software
// renderer), each finished with glFinish: the busiest screens of the game beside a frame that
// only clears and fills the screen once with one lit shape, measured in the same run so that
// their ratio holds on any machine.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "OffscreenContext.h"
#include "apps/headless/GameSession.h"
#include "apps/headless/StoreHandle.h"
#include "backends/gles/GlesRenderer.h"
#include "engine/app/EngineComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

struct Rig {
  Rig() : context(kWidth, kHeight) {
    if (context.ok()) {
      log.SetSink([](engine::LogLevel, std::string_view) {});
      renderer = std::make_unique<backends::gles::GlesRenderer>(ESCAPE_CONTENT_DIR, log);
    }
  }
  OffscreenContext context;
  engine::Log log;
  std::unique_ptr<backends::gles::GlesRenderer> renderer;
};

Rig& TheRig() {
  static Rig rig;
  return rig;
}

// The game on the real content, played to a point: the title, or screen 100 of a new game.
struct Game {
  explicit Game(bool inPlay) : store(headless::StoreHandle::InMemory()) {
    game::LaunchOptions launch;
    launch.contentDir = ESCAPE_CONTENT_DIR;
    launch.device.screenWidth = kWidth;
    launch.device.screenHeight = kHeight;
    session =
        std::make_unique<headless::GameSession>(launch, store, headless::TraceMode::Off, out, out);
    session->RunFrames(270);
    if (inPlay) {
      auto* start = session->world().FindByPath("UICanvas/TitleUI/TitleButtons/StartButton");
      engine::TapAt(session->world(), *engine::ScreenPointOf(*start));
      session->RunFrames(90);
    }
  }
  std::ostringstream out;
  headless::StoreHandle store;
  std::unique_ptr<headless::GameSession> session;
};

void DrawFrames(benchmark::State& state, const engine::World& world) {
  Rig& rig = TheRig();
  if (!rig.renderer) {
    state.SkipWithError(rig.context.error().c_str());
    return;
  }
  backends::gles::FrameStats stats;
  for (auto _ : state) {
    stats = rig.renderer->Draw(world, kWidth, kHeight);
    glFinish();
  }
  state.counters["room_calls"] = stats.roomDrawCalls;
  state.counters["interface_calls"] = stats.interfaceDrawCalls;
}

// One lit shape filling the whole view, and nothing else.
struct FillWorld {
  FillWorld() {
    engine::RegisterEngineComponents(registry);
    auto camera = world.CreateObject("camera");
    world.AddComponent<engine::Camera>(*camera);
    auto wall = world.CreateObject("wall");
    wall->localPosition = {0, 0, 2};
    wall->localScale = {10, 10, 0.1f};
    world.AddComponent<engine::MeshRenderer>(*wall);
    auto light = world.CreateObject("light");
    light->localPosition = {0, 0, 0.5f};
    world.AddComponent<engine::Light>(*light);
    auto ambient = world.CreateObject("ambient");
    world.AddComponent<engine::Light>(*ambient)->m_Type = engine::LightType::Ambient;
  }
  engine::ComponentRegistry registry;
  engine::World world{engine::World::Services{&registry, nullptr, nullptr, nullptr,
                                              engine::Device{kWidth, kHeight}, 1}};
};

void BM_ClearAndFillOnce(benchmark::State& state) {
  static FillWorld fill;
  DrawFrames(state, fill.world);
}

void BM_TitleScreen(benchmark::State& state) {
  static Game game(false);
  DrawFrames(state, game.session->world());
}

void BM_Screen100(benchmark::State& state) {
  static Game game(true);
  DrawFrames(state, game.session->world());
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The three frames drawn in turn, round after round, so that a machine busy with other work
// slows them alike and their ratio stays true; the counters are the medians in milliseconds.
void BM_BusiestBesideFill(benchmark::State& state) {
  Rig& rig = TheRig();
  if (!rig.renderer) {
    state.SkipWithError(rig.context.error().c_str());
    return;
  }
  static FillWorld fill;
  static Game title(false);
  static Game play(true);
  std::vector<double> fillMs, titleMs, playMs;
  const auto time = [&rig](const engine::World& world) {
    const auto start = std::chrono::steady_clock::now();
    rig.renderer->Draw(world, kWidth, kHeight);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  for (auto _ : state) {
    for (int round = 0; round < 15; ++round) {
      fillMs.push_back(time(fill.world));
      titleMs.push_back(time(title.session->world()));
      playMs.push_back(time(play.session->world()));
    }
  }
  const double f = Median(fillMs), t = Median(titleMs), p = Median(playMs);
  state.counters["fill_ms"] = f;
  state.counters["title_ms"] = t;
  state.counters["screen100_ms"] = p;
  state.counters["busiest_over_fill"] = std::max(t, p) / f;
}

}  // namespace

BENCHMARK(BM_BusiestBesideFill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ClearAndFillOnce)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_TitleScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_Screen100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (TheRig().context.ok()) std::cout << "renderer: " << TheRig().context.renderer() << "\n";
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
