// Cost of one frame of the title scene on the shipped content, with the whole room (the shop, the
// tunnel, the mine and the street: several hundred objects, the bird idling, the tea steaming)
// standing behind the title; the room's objects are counted.
#include <benchmark/benchmark.h>

#include <filesystem>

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

void BM_TitleFrameWithTheShippedRoom(benchmark::State& state) {
  engine::MemoryStore store;
  game::ApplicationController::ResetShared();
  game::LaunchOptions options{std::filesystem::path(ESCAPE_CONTENT_DIR), engine::Device{}, 1};
  game::GameInstance instance(options, store);
  for (int i = 0; i < 300; ++i) instance.Frame(game::GameInstance::kFrameTime);  // to the title
  engine::GameObject* room = instance.world().FindWithTag("RoomController");
  for (auto _ : state) instance.Frame(game::GameInstance::kFrameTime);
  state.counters["room_objects"] = room ? CountObjects(*room) : 0;
  game::ApplicationController::ResetShared();
}
BENCHMARK(BM_TitleFrameWithTheShippedRoom)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
