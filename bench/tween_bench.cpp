#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenerFactory.h"

namespace {

// Fields a typical frame animates: positions of scene nodes and colours of full-screen images.
struct AnimatedFields {
  std::vector<glm::vec3> positions;
  std::vector<engine::Color> colors;
};

// One frame of the tween manager with 50 running tweens, half moving vec3 positions and half
// fading colours; they loop forever so none ends during the measurement.
void BM_TweenManagerUpdate50(benchmark::State& state) {
  constexpr int kTweens = 50;
  constexpr float kFrame = 1.0f / 60.0f;
  AnimatedFields fields;
  fields.positions.resize(kTweens / 2, glm::vec3(0.0f));
  fields.colors.resize(kTweens / 2, engine::Color::White());
  engine::TweenManager manager;
  for (int i = 0; i < kTweens / 2; ++i) {
    glm::vec3& position = fields.positions[static_cast<std::size_t>(i)];
    manager.Create()
        .Append(engine::TweenVec3(
            [&position] { return position; }, [&position](const glm::vec3& v) { position = v; },
            glm::vec3(1.0f, 2.0f, 3.0f), 0.5f + 0.01f * static_cast<float>(i)))
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Color& color = fields.colors[static_cast<std::size_t>(i)];
    manager.Create()
        .Append(engine::TweenColor(
            [&color] { return color; }, [&color](const engine::Color& c) { color = c; },
            engine::Color::Black(0.0f), 0.7f + 0.01f * static_cast<float>(i)))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) {
    manager.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(fields.positions.data());
    benchmark::DoNotOptimize(fields.colors.data());
    benchmark::ClobberMemory();
  }
  if (manager.ActiveCount() != static_cast<std::size_t>(kTweens))
    state.SkipWithError("tween ended");
}
BENCHMARK(BM_TweenManagerUpdate50);

}  // namespace
