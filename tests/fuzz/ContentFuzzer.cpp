// Fuzzes the content loader through the checker: the input is written as a scene, a template
// and a data asset of a small content folder, which is then checked the way --check-content
// checks it. Faults must come back as content errors, never as a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path made =
        fs::temp_directory_path() / ("escape-content-fuzz-" + std::to_string(getpid()));
    for (const char* sub : {"scenes", "templates/Screen", "data"})
      fs::create_directories(made / sub);
    return made;
  }();
  return folder;
}

const engine::ComponentRegistry& Registry() {
  static const engine::ComponentRegistry registry = [] {
    engine::ComponentRegistry made;
    engine::RegisterEngineComponents(made);
    game::RegisterGameComponents(made);
    return made;
  }();
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& folder = Folder();
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* file :
       {"scenes/title.json", "templates/Screen/Screen100.json", "data/RoomCameraPos.json"}) {
    std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << text;
  }
  engine::ContentLibrary library(folder);
  engine::RegisterEngineContentChecks(library);
  game::RegisterContentChecks(library);
  library.Check(Registry());
  return 0;
}
