/*
 * Tries to open the save for writing and, if that throws std::runtime_error, fills a memory store
 * from a separate read of the same file. The error from the first step and the outcome of the
 * second are joined into one notice, so neither failure reaches the caller as an exception.
 */
#include "backends/sqlite/SaveFile.h"

#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "backends/sqlite/SqliteStore.h"
#include "engine/store/MemoryStore.h"

namespace backends {
namespace {

// Copies what `file` holds into `memory`, and says what the game plays on.
std::string CopyIntoMemory(const std::filesystem::path& file, engine::MemoryStore& memory) {
  std::error_code missing;
  // Also false when the lookup itself fails, so a path that cannot be examined counts as no save.
  if (!std::filesystem::exists(file, missing)) return "playing from the start";
  int unreadableRows = 0;
  try {
    // The whole map is read before the first Set call, so a throwing read leaves memory empty.
    for (const auto& row : SqliteStore::ReadValues(file, unreadableRows)) {
      // clang 14 cannot capture a structured binding, so the key is captured by name.
      std::visit(
          [&memory, &key = row.first](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, int>) memory.SetInt(key, held);
            if constexpr (std::is_same_v<Held, float>) memory.SetFloat(key, held);
            if constexpr (std::is_same_v<Held, std::string>) memory.SetString(key, held);
          },
          row.second);
    }
  } catch (const std::runtime_error& e) {
    return std::string("it cannot be read either (") + e.what() + "), so playing from the start";
  }
  std::string playing = "playing on with what it holds";
  if (unreadableRows > 0) {
    playing += " (" + std::to_string(unreadableRows) + " unreadable saved value" +
               (unreadableRows == 1 ? "" : "s") + " left out)";
  }
  return playing;
}

}  // namespace

SaveFile OpenSaveFile(const std::filesystem::path& file) {
  std::string cannotWrite;
  try {
    auto opened = SqliteStore::Open(file);
    return {std::move(opened.store), std::move(opened.notice), true};
  } catch (const std::runtime_error& e) {
    cannotWrite = e.what();
  }
  auto memory = std::make_unique<engine::MemoryStore>();
  // Must come before the return, whose braces are evaluated left to right and move memory away
  // first.
  const std::string playing = CopyIntoMemory(file, *memory);
  return {std::move(memory),
          "progress will not be kept: the save cannot be written (" + cannotWrite + "); " + playing,
          false};
}

}  // namespace backends
