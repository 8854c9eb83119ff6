#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace engine::scene_test {

// One frame of the simulated 60 Hz clock.
inline constexpr float kFrame = 1.0f / 60.0f;

inline std::filesystem::path FixtureContent(std::string_view folder) {
  return std::filesystem::path(ESCAPE_TEST_FIXTURES) / "engine" / folder;
}

// A world over a registry of the engine's components and a fixture content folder. Tests
// register their own components on `registry` before building objects. What components write
// to the world's log at Info level lands in `journal`; warnings and errors in `problems`.
class SceneHarness {
 public:
  explicit SceneHarness(std::string_view contentFolder = "content/good", Device device = {})
      : content(FixtureContent(contentFolder)),
        world(World::Services{&registry, &content, nullptr, nullptr, std::move(device), 7}) {
    RegisterEngineComponents(registry);
    world.log().SetMinimumLevel(LogLevel::Info);
    world.log().SetSink([this](LogLevel level, std::string_view text) {
      (level == LogLevel::Info ? journal : problems).emplace_back(text);
    });
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // The journal so far, emptied for the next step of a test.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
  std::vector<std::string> problems;
  ComponentRegistry registry;
  ContentLibrary content;
  World world;
};

}  // namespace engine::scene_test
