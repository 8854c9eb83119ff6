#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "apps/headless/GameSession.h"
#include "apps/headless/StoreHandle.h"

namespace robustness {

inline const std::filesystem::path kItemFixture = ESCAPE_TEST_FIXTURES "/items";

// What the file holds, read without writing, in the form of "print store".
std::string FileText(const std::filesystem::path& file);

// The game on a save file, launched as the headless player launches it: the store's notices and
// the engine's log are kept in `log`, so that a test can count what the player was told.
class FilePlay {
 public:
  explicit FilePlay(const std::filesystem::path& file,
                    const std::filesystem::path& content = kItemFixture);

  headless::GameSession& session() { return session_; }
  engine::World& world() { return session_.world(); }
  engine::KeyValueStore& store() { return session_.store(); }
  const headless::StoreHandle& handle() const { return handle_; }

  // Through the loading scene to the title; false when it never came.
  bool ToTitle();
  // On the title: taps start (or continue) and waits until the first screen has settled.
  bool StartNewGame();
  bool ContinueGame();
  // Leaves the game and launches it again on the same file, then waits for the title.
  bool Relaunch();
  // Picks the item up, as a tap on it in the room would.
  void PickUp(int item);

  // Every key of the store as the player's "print store" shows it.
  std::string StoreText();
  std::string LogText() const { return log_.str(); }
  // Lines of the log that contain `text`.
  int LogLines(std::string_view text) const;

 private:
  bool TapAndSettle(std::string_view button);
  bool RunUntil(const auto& done, int maxFrames = 600);

  std::ostringstream out_;
  std::ostringstream log_;
  headless::StoreHandle handle_;
  headless::GameSession session_;
};

}  // namespace robustness
