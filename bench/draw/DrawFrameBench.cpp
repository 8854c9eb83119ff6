// Draws frames at 1080 x 1920 (or ESCAPE_DRAW_SIZE=WxH) on whatever OpenGL ES 3.0 the machine has
// (here Mesa's software renderer), each finished with glFinish: the busiest screens of the game
// beside a frame that only clears and fills the screen once with one lit shape, measured in the
// same run so that their ratio holds on any machine.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

struct FrameSize {
  int width = 1080;
  int height = 1920;
};
// ESCAPE_DRAW_SIZE=540x960 measures at the browser's size, for comparing the two.
FrameSize ReadFrameSize() {
  FrameSize size;
  if (const char* text = std::getenv("ESCAPE_DRAW_SIZE")) {
    int w = 0, h = 0;
    if (std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192)
      size = {w, h};
  }
  return size;
}
const FrameSize kSize = ReadFrameSize();
const int kWidth = kSize.width;
const int kHeight = kSize.height;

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

// The game on the real content, played to a point: the title, screen 100 of a new game, or a
// close-up tapped from there (the tea table's, 110, where the cups steam nearest).
struct Game {
  explicit Game(bool inPlay, const char* tapArea = nullptr)
      : store(headless::StoreHandle::InMemory()) {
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
    if (tapArea) {
      auto* area = session->world().FindByPath(tapArea);
      if (!area) {
        std::cerr << tapArea << " is not in the game: the close-up is not reached\n";
        std::exit(1);
      }
      engine::TapAt(session->world(), *engine::ScreenPointOf(*area));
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
  state.counters["shapes"] = stats.roomShapes;
  state.counters["vertices"] = static_cast<double>(stats.roomVertices);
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

void BM_Screen110Steam(benchmark::State& state) {
  static Game game(true, "UICanvas/PanelWall/ScreenLayers/Screen100/ToTeaTable");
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

// Screen 100 played and drawn frame after frame (a game frame, then its drawing, finished):
// the median and the 95th percentile of 600 frames, in milliseconds.
void BM_PlayFramePercentiles(benchmark::State& state) {
  Rig& rig = TheRig();
  if (!rig.renderer) {
    state.SkipWithError(rig.context.error().c_str());
    return;
  }
  static Game play(true);
  std::vector<double> ms;
  for (auto _ : state) {
    for (int frame = 0; frame < 600; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      play.session->RunFrames(1);
      rig.renderer->Draw(play.session->world(), kWidth, kHeight);
      glFinish();
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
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

BENCHMARK(BM_Screen110Steam)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

BENCHMARK(BM_PlayFramePercentiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (TheRig().context.ok()) std::cout << "renderer: " << TheRig().context.renderer() << "\n";
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
