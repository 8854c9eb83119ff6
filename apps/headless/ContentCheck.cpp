/*
 * Builds a component registry and a content library for one folder, runs the library's check, and
 * turns the resulting errors into text lines and an exit code without launching a game.
 */
#include "apps/headless/ContentCheck.h"

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace headless {

int CheckContent(const std::filesystem::path& contentDir, std::ostream& out) {
  engine::ComponentRegistry registry;
  // The components and the content checks below are registered before Check is called, so that it
  // runs with both the engine's and the game's sets in place.
  engine::RegisterEngineComponents(registry);
  game::RegisterGameComponents(registry);
  engine::ContentLibrary library(contentDir);
  engine::RegisterEngineContentChecks(library);
  game::RegisterContentChecks(library);
  const auto errors = library.Check(registry);
  for (const engine::ContentError& e : errors) out << e.ToString() << '\n';
  if (errors.empty()) {
    out << "content ok\n";
    return 0;
  }
  // Always "errors", also for one: tools read this line by a fixed pattern.
  out << errors.size() << " errors\n";
  return 1;
}

}  // namespace headless
