// A change of language on the language board of the real content, over the title and the board:
// the choice (stored on a memory store, the title texts told, the text package switched) and a
// fresh reading of every shown text, which is what a draw of the frame would show.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Graphic.h"
#include "game/core/Const.h"
#include "game/core/GameInstance.h"
#include "game/ui/LanguageBoard.h"

namespace {

void CollectTexts(const engine::GameObject& o, std::vector<const engine::Text*>& out) {
  if (!o.activeSelf()) return;
  if (const auto* t = o.GetComponent<engine::Text>()) out.push_back(t);
  for (const auto& c : o.children()) CollectTexts(*c, out);
}

void BM_SwitchLanguage(benchmark::State& state) {
  engine::MemoryStore store;
  game::GameInstance instance(game::LaunchOptions{ESCAPE_CONTENT_DIR, engine::Device{}, 1}, store);
  for (int i = 0; i < 300; ++i) instance.Frame(game::GameInstance::kFrameTime);
  engine::World& world = instance.world();
  world.SendToTag("UIController", "DispLanguageBoard");
  instance.Frame(game::GameInstance::kFrameTime);
  auto* board = world.FindComponent<game::LanguageBoard>();
  if (!board) {
    state.SkipWithError("no language board");
    return;
  }
  const int languages[] = {game::Const::Language::JAPANESE, game::Const::Language::ENGLISH,
                           game::Const::Language::RUSSIAN, game::Const::Language::KOREAN};
  std::size_t next = 0;
  std::size_t shown = 0;
  std::size_t characters = 0;
  for (auto _ : state) {
    board->ChooseLanguage(languages[next++ % 4]);
    std::vector<const engine::Text*> texts;
    for (const auto& root : world.roots()) CollectTexts(*root, texts);
    for (const engine::Text* t : texts) characters += t->Shown().size();
    shown = texts.size();
  }
  benchmark::DoNotOptimize(characters);
  state.counters["shown texts"] = static_cast<double>(shown);
}
BENCHMARK(BM_SwitchLanguage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
