/*
 * Checks how a damaged store file gets a free name and is moved out of the way. The cases work on
 * real files in a scratch folder and pass a fixed time, so the expected names can be written out
 * in full. Touch() writes a file's own name into it, which lets a case tell after a move which
 * file ended up where.
 */
#include "backends/sqlite/DamagedStoreFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/store/ScratchDirectory.h"

namespace backends {
namespace {

using engine::testing_support::ScratchDirectory;

// std::tm counts years from 1900 and months from 0, so this is 5 March 2024, 07:08:09, stamped as
// 20240305-070809.
std::tm FixedTime() {
  std::tm time{};
  time.tm_year = 2024 - 1900;
  time.tm_mon = 2;  // March
  time.tm_mday = 5;
  time.tm_hour = 7;
  time.tm_min = 8;
  time.tm_sec = 9;
  return time;
}

void Touch(const std::filesystem::path& file) {
  std::ofstream(file) << file.filename().string();
}

TEST(SetAsideName, CountsUpPastEveryTakenName) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  const std::string base = file.string() + ".damaged-20240305-070809";
  EXPECT_EQ(SetAsideName(file, FixedTime()), base);
  Touch(base);
  EXPECT_EQ(SetAsideName(file, FixedTime()), base + "-2");
  // A leftover companion alone is enough to take a name.
  Touch(base + "-2-wal");
  EXPECT_EQ(SetAsideName(file, FixedTime()), base + "-3");
}

TEST(SetAsideDamagedStore, MovesTheFileWithItsCompanions) {
  ScratchDirectory scratch;
  const auto file = scratch / "save.db";
  Touch(file);
  Touch(file.string() + "-wal");
  Touch(file.string() + "-shm");

  const auto moved = SetAsideDamagedStore(file, FixedTime());

  EXPECT_EQ(moved, file.string() + ".damaged-20240305-070809");
  // The empty suffix stands for the store file itself.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    EXPECT_FALSE(std::filesystem::exists(file.string() + suffix)) << suffix;
    std::ifstream in(moved.string() + suffix);
    std::string content;
    in >> content;
    EXPECT_EQ(content, std::string("save.db") + suffix);
  }
  // There was no journal beforehand, so the move must not produce one.
  EXPECT_FALSE(std::filesystem::exists(moved.string() + "-journal"));
}

TEST(SetAsideDamagedStore, ThrowsWhenTheFileCannotBeMoved) {
  ScratchDirectory scratch;
  EXPECT_THROW(SetAsideDamagedStore(scratch / "missing.db", FixedTime()), std::runtime_error);
}

}  // namespace
}  // namespace backends
