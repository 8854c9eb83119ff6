// Cost of a full set-up of the room ("SetRoom") on the room fixture that holds every part the
// room controller finds, with its drawers, doors, cat buttons and carpet; and the cost of one
// frame of the room's scripted parts at their busiest: the bird flying its fetch
// (tweens, its animation controller, the jewel carried in its foot) while the mine lighting fades
// round its cycle (eleven surfaces tweened together, the effects spawned and returned), on the
// room fixture of the tests.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryStore.h"
#include "game/GameRegistration.h"
#include "game/core/ApplicationController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The whole fetch, from the take-off to the view moving to the nest: 8 s.
constexpr int kFlightFrames = 480;
// One fade of the lighting.
constexpr int kFadeFrames = 120;

// A quiet world over the room fixtures, with one fixture template built as its root.
struct RoomWorld {
  explicit RoomWorld(const char* templateName) {
    engine::RegisterEngineComponents(registry);
    game::RegisterGameComponents(registry);
    game::ApplicationController::ResetShared();
    world.log().SetSink([](engine::LogLevel, std::string_view) {});
    root = world.Instantiate(templateName, nullptr);
  }
  engine::ComponentRegistry registry;
  engine::ContentLibrary content{std::string(ESCAPE_BENCH_FIXTURES) + "/room"};
  engine::MemoryStore store;
  engine::World world{engine::World::Services{&registry, &content, &store, nullptr, {}, 1}};
  engine::GameObject* root = nullptr;
};

void BM_RoomFrameBirdFlyingMineFading(benchmark::State& state) {
  RoomWorld rig("Fixtures/Room");
  engine::World& world = rig.world;
  engine::GameObject* room = rig.root;
  engine::GameObject* bird = room->FindChild("bird");
  engine::GameObject* kozan = room->FindChild("Kozan");
  world.Frame(kFrame);
  world.Send(kozan, "StartInitProc");
  long frame = 0;
  double tweens = 0.0;
  for (auto _ : state) {
    if (frame % kFlightFrames == 0) {
      world.Send(bird, "StartInitProc");
      world.Send(bird, "StartFly");
    }
    if (frame % kFadeFrames == 0) world.Send(kozan, "SetKozanLight");
    world.Frame(kFrame);
    tweens += static_cast<double>(world.tweens().ActiveCount());
    ++frame;
  }
  // How many tweens ran on an average frame.
  state.counters["tweens"] = tweens / static_cast<double>(frame);
  game::ApplicationController::ResetShared();
}
BENCHMARK(BM_RoomFrameBirdFlyingMineFading)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFlightFrames * 20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One set-up of the whole room from a game in mid-play: half the events set, so that both sides
// of the rows run, the tea steam returned and spawned again each time.
void BM_RoomSetRoomFullTree(benchmark::State& state) {
  RoomWorld rig("Fixtures/RoomSetUp");
  engine::World& world = rig.world;
  engine::GameObject* room = rig.root;
  world.Frame(kFrame);
  auto& gs = game::ApplicationController::Shared();
  for (int e = 1; e < 100; e += 2) gs.eventInfo[static_cast<std::size_t>(e)] = true;
  gs.eventInfo[4] = false;  // the cups still steam
  for (auto _ : state) world.Send(room, "SetRoom");
  game::ApplicationController::ResetShared();
}
BENCHMARK(BM_RoomSetRoomFullTree)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
