// Draws frames at 1080 x 1920 (or ESCAPE_DRAW_SIZE=WxH) on whatever OpenGL ES 3.0 the machine has
// (here Mesa's software renderer), each finished with glFinish: the title, the shop, the mine lit,
// dark and glowing, every view of the camera table to find the busiest, and that busiest beside a
// frame that only clears and fills the screen once with one lit shape, measured in the same run
// so that their ratio holds on any machine.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "OffscreenContext.h"
#include "apps/headless/GameSession.h"
#include "apps/headless/Script.h"
#include "apps/headless/ScriptRunner.h"
#include "apps/headless/StoreHandle.h"
#include "backends/gles/GlesRenderer.h"
#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/navigation/SetCameraPos.h"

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
      // One renderer draws several games in turn, each showing its own pictures: a budget that
      // holds them all, so that no measured frame reads a picture again.
      renderer =
          std::make_unique<backends::gles::GlesRenderer>(ESCAPE_CONTENT_DIR, log, 256u << 20);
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

// The game on the real content, played by a script of the headless player's to a point (the
// developer's stage skip allowed): the title, screen 100 of a new game, a close-up tapped from
// there, or the mine in one of its lights.
struct Game {
  explicit Game(const std::string& script) : store(headless::StoreHandle::InMemory()) {
    game::LaunchOptions launch;
    launch.contentDir = ESCAPE_CONTENT_DIR;
    launch.device.screenWidth = kWidth;
    launch.device.screenHeight = kHeight;
    launch.device.developerSwitch = true;
    session =
        std::make_unique<headless::GameSession>(launch, store, headless::TraceMode::Off, out, out);
    const headless::Script parsed = headless::ParseScript(script);
    headless::ScriptRunner runner(*session, out);
    if (!parsed.errors.empty() || runner.Run(parsed)) {
      std::cerr << "the play to the measured screen failed:\n" << script << out.str() << "\n";
      std::exit(1);
    }
  }
  std::ostringstream out;
  headless::StoreHandle store;
  std::unique_ptr<headless::GameSession> session;
};

constexpr const char* kTitle = "wait 4.5\n";
constexpr const char* kNewGame =
    "wait 4.5\n"
    "tap UICanvas/TitleUI/TitleButtons/StartButton\n"
    "wait 1.5\n"
    "expect screen 100\n";
// The tea table, where the cups steam nearest.
constexpr const char* kTeaTable =
    "wait 4.5\n"
    "tap UICanvas/TitleUI/TitleButtons/StartButton\n"
    "wait 1.5\n"
    "tap UICanvas/PanelWall/ScreenLayers/Screen100/ToTeaTable\n"
    "wait 1.5\n"
    "expect screen 110\n";
// From the stage skip to stage 19 (the lamp's key set) down through the hatch and by the cart
// into the mine, lit by its lamp.
constexpr const char* kToTheMine =
    "wait 4\n"
    "tap UICanvas/TitleUI/TitleButtons/StartButton\n"
    "wait 2\n"
    "stage 19\n"
    "wait 1\n"
    "tap UICanvas/TitleUI/TitleButtons/LoadButton\n"
    "wait 2\n"
    "tap UICanvas/Game/GameButtonGroup/MoveButtons/LeftButton\n"
    "wait 1\n"
    "tap UICanvas/Game/GameButtonGroup/MoveButtons/LeftButton\n"
    "wait 1\n"
    "tap //ToHatch\n"
    "wait 1\n"
    "tap //ToLadder\n"
    "wait 1\n"
    "tap //ToLadderDown\n"
    "wait 6\n"
    "tap //ToCart\n"
    "wait 1\n"
    "tap //ToRideSeat\n"
    "wait 1\n"
    "tap //Ride\n"
    "wait 8.5\n"
    "expect screen 700\n";
enum class MineLight { Lit, Dark, Glowing };
const char* const kMineLightNames[] = {"lit", "dark", "glowing"};
// The mine in one of its lights, seen from the lamp (720) or from screen 700 over the whole
// mine: the lamp put out from 720 (dark), and put out and tapped again (the black light on, the
// walls glowing).
std::string ToTheMine(MineLight light, bool atTheLamp) {
  std::string script = kToTheMine;
  if (light == MineLight::Lit && !atTheLamp) return script;
  script += "tap //ToLamp\nwait 1\nexpect screen 720\n";
  if (light != MineLight::Lit) script += "tap //Lamp\nwait 2.5\n";
  if (light == MineLight::Glowing) script += "tap //Lamp\nwait 5\n";
  if (atTheLamp) return script + "expect screen 720\n";
  return script +
         "tap UICanvas/Game/GameButtonGroup/MoveButtons/BackButton\nwait 1\nexpect screen 700\n";
}

// Each play is played once and its game kept, for every benchmark that draws it (drawing
// changes nothing in the game).
Game& Played(const std::string& script) {
  static std::map<std::string, std::unique_ptr<Game>> games;
  std::unique_ptr<Game>& game = games[script];
  if (!game) game = std::make_unique<Game>(script);
  return *game;
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void DrawFrames(benchmark::State& state, const engine::World& world) {
  Rig& rig = TheRig();
  if (!rig.renderer) {
    state.SkipWithError(rig.context.error().c_str());
    return;
  }
  backends::gles::FrameStats stats;
  const double cpuBefore = ProcessCpuMs();
  for (auto _ : state) {
    stats = rig.renderer->Draw(world, kWidth, kHeight);
    glFinish();
  }
  // The work of every thread (the renderer's own included) per frame: on a machine busy with
  // other work this moves far less than the time a frame takes.
  state.counters["all_threads_cpu_ms"] =
      (ProcessCpuMs() - cpuBefore) /
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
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
  DrawFrames(state, Played(kTitle).session->world());
}

void BM_Screen100(benchmark::State& state) {
  DrawFrames(state, Played(kNewGame).session->world());
}

void BM_Screen110Steam(benchmark::State& state) {
  DrawFrames(state, Played(kTeaTable).session->world());
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double TimeFrame(const engine::World& world) {
  const auto start = std::chrono::steady_clock::now();
  TheRig().renderer->Draw(world, kWidth, kHeight);
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Every view of the camera table, drawn as the survey finds it: the camera placed at the view
// over a game standing on a screen nearby, whose interface stays over it: the mine's views (7xx)
// in each of the mine's three lights over the game standing on 700, the others over a new game
// standing on 100. Each view's frame is the median of three. Slowest first.
struct ScreenTime {
  double ms = 0.0;
  int screen = 0;
  MineLight light = MineLight::Lit;
};

bool InTheMine(int screen) {
  return screen >= 700 && screen < 800;
}
// The game a view is drawn over, and the screen that game stands on.
engine::World& WorldFor(int screen, MineLight light) {
  return Played(InTheMine(screen) ? ToTheMine(light, false) : std::string(kNewGame))
      .session->world();
}
int HomeOf(int screen) {
  return InTheMine(screen) ? 700 : 100;
}
// A view is drawn over the game standing on its home screen, whose layer stays shown: the
// black light's glow over screen 700 while the mine glows. Only the screens that show it
// themselves (700, 720, 733, 734) keep it; over any other view it is hidden while that view is
// drawn, as the player would see it there.
class HomeLayerAsOn {
 public:
  HomeLayerAsOn(engine::World& world, int screen)
      : glow_(world.FindByPath("UICanvas/PanelWall/ScreenLayers/Screen700/BlackLightImage")) {
    const bool own = screen == 700 || screen == 720 || screen == 733 || screen == 734;
    if (glow_ && !own) {
      wasShown_ = glow_->activeSelf();
      glow_->SetActive(false);
    }
  }
  ~HomeLayerAsOn() {
    if (glow_ && wasShown_) glow_->SetActive(true);
  }
  HomeLayerAsOn(const HomeLayerAsOn&) = delete;
  HomeLayerAsOn& operator=(const HomeLayerAsOn&) = delete;

 private:
  engine::GameObject* glow_ = nullptr;
  bool wasShown_ = false;
};
std::string ViewName(int screen, MineLight light) {
  return std::to_string(screen) +
         (InTheMine(screen) ? std::string(" ") + kMineLightNames[static_cast<int>(light)] : "");
}

std::vector<int> CameraViews(engine::World& world) {
  std::vector<int> views;
  const engine::Data* table = world.content().GetData(game::SetCameraPos::kTableName);
  if (!table) return views;
  for (const engine::Data& row : (*table)["sheets"][0]["list"].AsList())
    if (row["screen"].IsInteger()) views.push_back(static_cast<int>(row["screen"].AsInteger()));
  return views;
}

void PlaceAt(engine::World& world, int screen) {
  game::SetCameraPos::PlaceCamera(world, game::SetCameraPos::ScreenPos(world, screen));
}

const std::vector<ScreenTime>& EveryScreen() {
  static std::vector<ScreenTime> times;
  if (!times.empty()) return times;
  for (const int screen : CameraViews(WorldFor(100, MineLight::Lit))) {
    for (const MineLight light : {MineLight::Lit, MineLight::Dark, MineLight::Glowing}) {
      if (light != MineLight::Lit && !InTheMine(screen)) break;
      engine::World& world = WorldFor(screen, light);
      PlaceAt(world, screen);
      const HomeLayerAsOn layer(world, screen);
      TimeFrame(world);  // the first frame of a view uploads what it shows first
      times.push_back(
          {Median({TimeFrame(world), TimeFrame(world), TimeFrame(world)}), screen, light});
      PlaceAt(world, HomeOf(screen));
    }
  }
  std::sort(times.begin(), times.end(),
            [](const ScreenTime& a, const ScreenTime& b) { return a.ms > b.ms; });
  return times;
}

// The survey, printing the ten slowest views.
void BM_EveryScreen(benchmark::State& state) {
  if (!TheRig().renderer) {
    state.SkipWithError(TheRig().context.error().c_str());
    return;
  }
  for (auto _ : state) EveryScreen();
  const auto& times = EveryScreen();
  std::cout << "the slowest views (ms, screen, the mine's light):";
  for (std::size_t i = 0; i < std::min<std::size_t>(10, times.size()); ++i)
    std::cout << "  " << std::fixed << std::setprecision(1) << times[i].ms << " "
              << ViewName(times[i].screen, times[i].light);
  std::cout << "\n";
  state.counters["views"] = static_cast<double>(times.size());
  state.counters["slowest_ms"] = times.front().ms;
  state.counters["slowest_screen"] = times.front().screen;
}

// The busiest view of the whole game (found by the survey) and the title and screen 100 drawn in
// turn with the frame that only clears and fills the screen, round after round, so that a
// machine busy with other work slows them alike and their ratio stays true; the counters are
// the medians in milliseconds.
void BM_BusiestBesideFill(benchmark::State& state) {
  Rig& rig = TheRig();
  if (!rig.renderer) {
    state.SkipWithError(rig.context.error().c_str());
    return;
  }
  static FillWorld fill;
  const ScreenTime busiest = EveryScreen().front();
  engine::World& title = Played(kTitle).session->world();
  engine::World& play = Played(kNewGame).session->world();
  engine::World& busiestWorld = WorldFor(busiest.screen, busiest.light);
  PlaceAt(busiestWorld, busiest.screen);
  const HomeLayerAsOn layer(busiestWorld, busiest.screen);
  std::vector<double> fillMs, titleMs, playMs, busiestMs;
  for (auto _ : state) {
    for (int round = 0; round < 15; ++round) {
      fillMs.push_back(TimeFrame(fill.world));
      titleMs.push_back(TimeFrame(title));
      playMs.push_back(TimeFrame(play));
      busiestMs.push_back(TimeFrame(busiestWorld));
    }
  }
  PlaceAt(busiestWorld, HomeOf(busiest.screen));
  const double f = Median(fillMs), t = Median(titleMs), p = Median(playMs), b = Median(busiestMs);
  state.counters["fill_ms"] = f;
  state.counters["title_ms"] = t;
  state.counters["screen100_ms"] = p;
  state.counters["busiest_ms"] = b;
  state.counters["busiest_screen"] = busiest.screen;
  state.counters["busiest_over_fill"] = std::max({t, p, b}) / f;
  state.SetLabel("busiest view: " + ViewName(busiest.screen, busiest.light));
}

// A screen of the mine in one of its lights, as the player reaches it.
void BM_Mine(benchmark::State& state, MineLight light, bool atTheLamp) {
  DrawFrames(state, Played(ToTheMine(light, atTheLamp)).session->world());
}

// One view of the camera table as the survey draws it (in one of the mine's lights for the
// mine's views).
void BM_View(benchmark::State& state, int screen, MineLight light) {
  engine::World& world = WorldFor(screen, light);
  PlaceAt(world, screen);
  const HomeLayerAsOn layer(world, screen);
  DrawFrames(state, world);
  PlaceAt(world, HomeOf(screen));
}

// Screen 100 played and drawn frame after frame (a game frame, then its drawing, finished):
// the median and the 95th percentile of 600 frames, in milliseconds.
void BM_PlayFramePercentiles(benchmark::State& state) {
  Rig& rig = TheRig();
  if (!rig.renderer) {
    state.SkipWithError(rig.context.error().c_str());
    return;
  }
  static Game play(kNewGame);  // its own game: this one is played on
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

BENCHMARK(BM_EveryScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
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
  for (const MineLight light : {MineLight::Lit, MineLight::Dark, MineLight::Glowing}) {
    std::string name = kMineLightNames[static_cast<int>(light)];
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    for (const bool atTheLamp : {false, true})
      benchmark::RegisterBenchmark(
          ("BM_Screen" + std::string(atTheLamp ? "720" : "700") + name).c_str(), BM_Mine, light,
          atTheLamp)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Repetitions(5)
          ->ReportAggregatesOnly();
  }
  // ESCAPE_DRAW_VIEW=730 (or 730:dark, 730:glowing) measures that view of the camera table.
  if (const char* view = std::getenv("ESCAPE_DRAW_VIEW")) {
    const std::string text = view;
    const std::size_t colon = text.find(':');
    const std::string lightName = colon == std::string::npos ? "lit" : text.substr(colon + 1);
    const auto* found =
        std::find(std::begin(kMineLightNames), std::end(kMineLightNames), lightName);
    const int screen = std::atoi(text.substr(0, colon).c_str());
    if (found == std::end(kMineLightNames) || screen <= 0) {
      std::cerr << "ESCAPE_DRAW_VIEW=" << text << ": expected SCREEN or SCREEN:lit|dark|glowing\n";
      return 2;
    }
    benchmark::RegisterBenchmark(("BM_View" + text.substr(0, colon) + "_" + lightName).c_str(),
                                 BM_View, screen,
                                 static_cast<MineLight>(found - std::begin(kMineLightNames)))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly();
  }
  benchmark::Initialize(&argc, argv);
  if (TheRig().context.ok()) std::cout << "renderer: " << TheRig().context.renderer() << "\n";
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
