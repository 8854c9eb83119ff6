// A disk that fills up while the game plays: the game plays on and says so once, keeps every
// change in memory, and saves them all as soon as the disk has room again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/core/GameState.h"
#include "tests/backends/sqlite/FileSystemFault.h"
#include "tests/engine/store/ScratchDirectory.h"
#include "tests/robustness/FilePlay.h"

namespace robustness {
namespace {

using backends::testing_support::FileSystemFault;
using engine::testing_support::ScratchDirectory;

constexpr std::string_view kCannotSave = "progress could not be saved";
constexpr std::string_view kSavedAgain = "the store is writable again";

bool Carries(FilePlay& play, int item) {
  const auto& slots = play.session().state().itemTBL;
  return std::find(slots.begin(), slots.end(), item) != slots.end();
}

class DiskFull : public testing::TestWithParam<int> {};

TEST_P(DiskFull, PlaysOnSaysSoOnceAndSavesEverythingOnceThereIsRoom) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  FileSystemFault disk(FileSystemFault::Kind::DiskFills);
  FilePlay play(file);
  ASSERT_TRUE(play.ToTitle());
  ASSERT_TRUE(play.StartNewGame());
  play.PickUp(3);
  const std::string beforeFull = FileText(file);

  disk.RefuseWritesPast(GetParam());
  for (int item : {5, 7, 9, 10, 11}) play.PickUp(item);
  ASSERT_GT(disk.refusedWrites(), 0) << "the disk never filled up";
  EXPECT_EQ(play.LogLines(kCannotSave), 1) << play.LogText();
  for (int item : {3, 5, 7, 9, 10, 11}) EXPECT_TRUE(Carries(play, item)) << item;
  // The game reads its own changes back while they wait to be written.
  const std::string inMemory = play.StoreText();
  EXPECT_NE(inMemory, beforeFull);
  EXPECT_NE(FileText(file), inMemory) << "the refused changes cannot be in the file";

  disk.AllowWrites();
  play.PickUp(12);
  EXPECT_EQ(play.LogLines(kSavedAgain), 1) << play.LogText();
  EXPECT_EQ(FileText(file), play.StoreText());

  // Everything picked up while the disk was full is there after a relaunch.
  ASSERT_TRUE(play.Relaunch());
  EXPECT_EQ(play.handle().notice(), "");
  ASSERT_TRUE(play.ContinueGame());
  for (int item : {3, 5, 7, 9, 10, 11, 12}) EXPECT_TRUE(Carries(play, item)) << item;
  EXPECT_EQ(play.LogLines(kCannotSave), 1);
}

// No room at all, room for part of a write-ahead log frame, and room for a few saves.
INSTANTIATE_TEST_SUITE_P(Budgets, DiskFull, testing::Values(0, 1000, 6000, 20000));

}  // namespace
}  // namespace robustness
