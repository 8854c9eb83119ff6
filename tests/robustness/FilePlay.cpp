/*
 * Plays the game without a window on one save file and reports what the running store and the file
 * hold. Actions are a tap or a message followed by frames, so ToTitle has to succeed before
 * StartNewGame or ContinueGame can find its button, and PickUp comes after those. StoreText and
 * FileText end in the same writer, so their results can be compared directly.
 */
#include "tests/robustness/FilePlay.h"

#include <type_traits>
#include <variant>

#include "apps/headless/Reports.h"
#include "backends/sqlite/SqliteStore.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Pointer.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace robustness {
namespace {

game::LaunchOptions LaunchOn(const std::filesystem::path& content) {
  game::LaunchOptions launch;
  launch.contentDir = content;
  launch.device = engine::Device{1080, 1920, "en", false};
  return launch;
}

}  // namespace

// Rows pass through a MemoryStore to reach the writer StoreText uses. The number of unreadable
// rows is not reported to the caller.
std::string FileText(const std::filesystem::path& file) {
  int unreadable = 0;
  engine::MemoryStore values;
  for (const auto& row : backends::SqliteStore::ReadValues(file, unreadable)) {
    // clang 14 cannot capture a structured binding, so the key is captured by name.
    std::visit(
        [&values, &key = row.first](const auto& held) {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, int>) values.SetInt(key, held);
          if constexpr (std::is_same_v<Held, float>) values.SetFloat(key, held);
          if constexpr (std::is_same_v<Held, std::string>) values.SetString(key, held);
        },
        row.second);
  }
  std::ostringstream text;
  headless::WriteStore(values, text);
  return text.str();
}

FilePlay::FilePlay(const std::filesystem::path& file, const std::filesystem::path& content)
    : handle_(headless::StoreHandle::OnFile(file)),
      session_(LaunchOn(content), handle_, headless::TraceMode::Off, out_, log_) {}

// A frame runs before done is first asked, so a condition that already holds still costs one
// frame.
bool FilePlay::RunUntil(const auto& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    session_.RunFrames(1);
    if (done()) return true;
  }
  return false;
}

bool FilePlay::ToTitle() {
  return RunUntil([this] { return world().sceneName() == "title"; });
}

bool FilePlay::TapAndSettle(std::string_view button) {
  engine::GameObject* object = world().FindByPath(button);
  if (object == nullptr || !object->activeInHierarchy()) return false;
  const auto point = engine::ScreenPointOf(*object);
  if (!point || !engine::TapAt(world(), *point).pressed) return false;
  // The screen is awaited before the lock, since the lock may still be off just after the tap. A
  // save that comes up on another screen makes this return false.
  return RunUntil([this] { return session_.state().nowScreenNo == game::Const::kFirstScreen; }) &&
         RunUntil([this] { return !session_.state().onMoveLock; });
}

bool FilePlay::StartNewGame() {
  return TapAndSettle("UICanvas/TitleUI/TitleButtons/StartButton");
}

bool FilePlay::ContinueGame() {
  return TapAndSettle("UICanvas/TitleUI/TitleButtons/LoadButton");
}

bool FilePlay::Relaunch() {
  session_.Restart();
  return ToTitle();
}

void FilePlay::PickUp(int item) {
  world().SendToTag("ItemController", "GetItem", item);
  session_.RunFrames(1);
}

std::string FilePlay::StoreText() {
  std::ostringstream text;
  headless::WriteStore(store(), text);
  return text.str();
}

// Counts matching lines, not occurrences; an empty text matches each line.
int FilePlay::LogLines(std::string_view text) const {
  std::istringstream lines(log_.str());
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos;
  return count;
}

}  // namespace robustness
