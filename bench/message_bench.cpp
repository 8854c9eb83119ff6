// Cost of one message through the world: looking up the first active carrier of a tag and
// calling the one handler its object has for the message.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace {

// Counts the messages it takes, so that the call cannot be optimised away.
class HitCounter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HitCounter>& b) {
    b.Handler("OnHit", &HitCounter::OnHit).Handler("OnMove", &HitCounter::OnMove);
  }
  void OnHit() { ++hits; }
  void OnMove(int steps) { hits += steps; }
  long hits = 0;
};

// A scene the size of a room: a few hundred objects, some of them tagged, the target among them.
struct MessageScene {
  MessageScene() : world(engine::World::Services{&registry, nullptr, nullptr, nullptr, {}, 1}) {
    engine::RegisterEngineComponents(registry);
    registry.Register<HitCounter>("HitCounter");
    for (int i = 0; i < 300; ++i) {
      auto o = world.CreateObject("Prop" + std::to_string(i));
      if (i % 3 == 0) o->SetTag("Prop" + std::to_string(i % 30));
    }
    auto target = world.CreateObject("Door");
    target->SetTag("Door");
    counter = world.AddComponent<HitCounter>(*target);
    world.Frame(1.0f / 60.0f);
  }
  engine::ComponentRegistry registry;
  engine::World world;
  HitCounter* counter = nullptr;
};

void BM_SendToTag(benchmark::State& state) {
  MessageScene scene;
  for (auto _ : state) scene.world.SendToTag("Door", "OnHit");
  benchmark::DoNotOptimize(scene.counter->hits);
  if (scene.counter->hits != static_cast<long>(state.iterations()))
    state.SkipWithError("a message was lost");
}
BENCHMARK(BM_SendToTag)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SendToTagWithArgument(benchmark::State& state) {
  MessageScene scene;
  const engine::Arg steps(1);
  for (auto _ : state) scene.world.SendToTag("Door", "OnMove", steps);
  benchmark::DoNotOptimize(scene.counter->hits);
}
BENCHMARK(BM_SendToTagWithArgument)->Repetitions(9)->ReportAggregatesOnly(true);

// The same sends from a component, by named constants: the typed form builds its argument on
// each call and forwards to the by-name send.
inline constexpr engine::Tag kDoor{"Door"};
inline constexpr engine::Msg<> kOnHit{"OnHit"};
inline constexpr engine::Msg<int> kOnMove{"OnMove"};

void BM_SendToTagByConstant(benchmark::State& state) {
  MessageScene scene;
  const engine::Component& sender = *scene.counter;
  for (auto _ : state) sender.SendToTag(kDoor, kOnHit);
  benchmark::DoNotOptimize(scene.counter->hits);
  if (scene.counter->hits != static_cast<long>(state.iterations()))
    state.SkipWithError("a message was lost");
}
BENCHMARK(BM_SendToTagByConstant)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SendToTagByConstantWithArgument(benchmark::State& state) {
  MessageScene scene;
  const engine::Component& sender = *scene.counter;
  for (auto _ : state) sender.SendToTag(kDoor, kOnMove, 1);
  benchmark::DoNotOptimize(scene.counter->hits);
  if (scene.counter->hits != static_cast<long>(state.iterations()))
    state.SkipWithError("a message was lost");
}
BENCHMARK(BM_SendToTagByConstantWithArgument)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
