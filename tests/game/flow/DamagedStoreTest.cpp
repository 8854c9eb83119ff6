/*
 * Puts garbage where the save file belongs and checks that it is moved aside unchanged and that
 * the game starts like a new one. One test opens the store through StoreHandle and runs the game
 * on it; the other runs the whole headless player with a script. Each has its own scratch
 * directory, so SetAside finds only that test's files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "apps/headless/HeadlessPlayer.h"
#include "apps/headless/StoreHandle.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameInstance.h"
#include "tests/engine/store/ScratchDirectory.h"

namespace game {
namespace {

using engine::testing_support::ScratchDirectory;

const std::string kGarbage = "a save of some other program, or half a file from a full disk\n";

// Matches the start of the name only. Directory order is unspecified, so callers expect exactly
// one file.
std::vector<std::filesystem::path> SetAside(const ScratchDirectory& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().starts_with("save.db.damaged-"))
      found.push_back(entry.path());
  return found;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DamagedStore, IsSetAsideAndTheGameStartsAsOnAFirstStart) {
  ScratchDirectory dir;
  const auto file = dir / "save.db";
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // store opens the file.
  std::ofstream(file, std::ios::binary) << kGarbage;

  auto handle = headless::StoreHandle::OnFile(file);
  EXPECT_NE(handle.notice().find("damaged"), std::string::npos) << handle.notice();
  const auto moved = SetAside(dir);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadBytes(moved.front()), kGarbage);

  {
    // The inner block destroys the game before the handle reopens the store it was using.
    GameInstance game(LaunchOptions{ESCAPE_SLICE_CONTENT_DIR, {}, 1}, handle.store());
    for (int frame = 0; frame < 240; ++frame) game.Frame(GameInstance::kFrameTime);
    ASSERT_EQ(game.world().sceneName(), "title");
    EXPECT_EQ(handle.store().Keys(), (std::vector<std::string>{"NekoDial", "VersionNo"}));
    EXPECT_EQ(ApplicationController::Shared().saveGameOn, Const::SaveGame::DATA_NASHI);
    EXPECT_TRUE(
        game.world().FindByPath("UICanvas/TitleUI/TitleButtons/StartButton")->activeInHierarchy());
  }

  // What the first start wrote went to the new file.
  handle.Reopen();
  // The empty notice shows that the replacement file opens as a normal store.
  EXPECT_EQ(handle.notice(), "");
  EXPECT_EQ(handle.store().GetInt("VersionNo"), 1);
}

TEST(DamagedStore, PlayerSaysSoOnStandardErrorAndPlaysOn) {
  ScratchDirectory dir;
  const auto file = dir / "save.db";
  std::ofstream(file, std::ios::binary) << kGarbage;
  const std::string store = file.string();
  const char* argv[] = {"escape-headless", "--store", store.c_str()};
  std::istringstream script(
      "wait 4\n"
      "expect shown UICanvas/TitleUI/TitleButtons/StartButton\n"
      "expect store SaveGameOn absent\n"
      "expect store VersionNo 1\n");
  std::ostringstream out;
  std::ostringstream err;
  // 3 is the number of entries in argv and must change with them.
  const int code = headless::RunHeadless(3, argv, script, out, err, ESCAPE_SLICE_CONTENT_DIR);
  EXPECT_EQ(code, headless::kExitOk) << err.str();
  ASSERT_EQ(SetAside(dir).size(), 1u);
  // Standard error must give the path of the moved file, not just mention damage.
  EXPECT_NE(err.str().find(SetAside(dir).front().string()), std::string::npos) << err.str();
}

}  // namespace
}  // namespace game
