// Cost of one frame of the world: a canvas of 500 nested objects with images, and 50 tweens
// moving some of them back and forth for ever.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenerFactory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_WorldFrame(benchmark::State& state) {
  // Declared before the world, which holds a pointer to it, so that it is destroyed after the
  // world.
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  engine::World world(engine::World::Services{&registry, nullptr, nullptr, nullptr, {}, 1});
  auto canvas = world.CreateObject("Canvas");
  world.AddComponent<engine::Canvas>(*canvas);

  // 20 panels of 4 rows of 5 items: 500 objects below the canvas, three levels deep.
  std::vector<engine::GameObject*> items;
  int objects = 0;
  // The returned pointer is used after the handle o is gone, so it relies on the scene keeping the
  // object under its parent.
  const auto makeImage = [&](const std::string& name, engine::GameObject* parent) {
    auto o = world.CreateObject(name, parent);
    o->SetSize({40, 40});
    world.AddComponent<engine::Image>(*o);
    ++objects;
    return o.get();
  };
  // 20 panels, 80 rows and 400 items make the 500 counted; the canvas itself is not in the count.
  for (int p = 0; p < 20; ++p) {
    engine::GameObject* panel = makeImage("Panel" + std::to_string(p), canvas.get());
    for (int r = 0; r < 4; ++r) {
      engine::GameObject* row = makeImage("Row" + std::to_string(r), panel);
      for (int i = 0; i < 5; ++i) items.push_back(makeImage("Item" + std::to_string(i), row));
    }
  }
  for (std::size_t i = 0; i < 50; ++i) {
    // Every second item moves: indices 0 to 98, which all lie in the first five panels, at 20
    // items a panel.
    engine::GameObject* o = items[i * 2];
    // The durations run from 0.5 to 0.99 seconds, so the tweens drift out of step instead of all
    // turning in the same frame. The lambdas hold a raw pointer, so the object has to live as long
    // as its tween runs.
    world.tweens()
        .Create()
        .Append(engine::TweenVec3([o] { return o->localPosition; },
                                  [o](const glm::vec3& p) { o->localPosition = p; },
                                  glm::vec3(100, 50, 0), 0.5f + 0.01f * static_cast<float>(i)))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .BindTo(o->Self());
  }
  // Run before the loop so that this one-time work stays out of the measured frames.
  world.Frame(kFrame);  // the Starts
  for (auto _ : state) world.Frame(kFrame);
  state.counters["objects"] = objects;
  state.counters["tweens"] = static_cast<double>(world.tweens().ActiveCount());
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
