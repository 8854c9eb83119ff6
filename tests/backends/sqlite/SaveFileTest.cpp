/*
 * Checks that opening a save still gives a store to play on when the file system gets in the way.
 * One parameterised test takes write permission from the file or its folder, and expects a store
 * in memory that starts from the saved values while the folder's bytes stay as they were. The
 * other runs under a FileSystemFault in shared memory, and expects progress to be kept through
 * SQLite's rollback journal instead of its write-ahead log.
 */
#include "backends/sqlite/SaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "backends/sqlite/SqliteStore.h"
#include "tests/backends/sqlite/FileSystemFault.h"
#include "tests/backends/sqlite/ReadOnlyPath.h"
#include "tests/engine/store/ScratchDirectory.h"

namespace backends {
namespace {

using engine::testing_support::ScratchDirectory;
using testing_support::FileSystemFault;
namespace fs = std::filesystem;

// The bytes of every file in `folder`, by name: what a failed open must leave exactly as it was.
std::vector<std::string> Snapshot(const fs::path& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.push_back(entry.path().filename().string() + "=" +
                    std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // The order of a directory iterator is unspecified, so two snapshots of one unchanged folder
  // compare equal only once sorted.
  std::sort(files.begin(), files.end());
  return files;
}

void SaveProgress(const fs::path& file) {
  auto store = SqliteStore::Open(file).store;
  store->SetInt("Count", 7);
  store->SetString("EventInfo", "0110");
  store->Flush();
}

struct Unwritable {
  const char* name;
  bool savedBefore;
  // What is made read-only: the file or its folder.
  bool folder;
};

class SaveFileUnwritable : public testing::TestWithParam<Unwritable> {};

TEST_P(SaveFileUnwritable, PlaysOnACopyInMemoryAndSaysProgressWillNotBeKept) {
  const Unwritable& c = GetParam();
  ScratchDirectory scratch;
  const fs::path folder = scratch / "saves";
  const fs::path file = folder / "save.db";
  fs::create_directory(folder);
  // Others may pass through and read, so that an unprivileged user can reach the file.
  fs::permissions(scratch.path(), fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);
  // Must come before the snapshot and the guard: it writes the file, which the guard would
  // prevent.
  if (c.savedBefore) SaveProgress(file);
  const auto before = Snapshot(folder);

  // Declared outside the block so that the store outlives the guard: the last snapshot is taken
  // with rights restored and the store still open.
  SaveFile opened;
  {
    testing_support::ReadOnlyPath guard(c.folder ? folder : file);
    opened = OpenSaveFile(file);
    ASSERT_NE(opened.store, nullptr);
    EXPECT_FALSE(opened.keepsProgress);
    // rfind with position 0 can match only at the very start, so this is a test for the prefix;
    // the reason after it is left open.
    EXPECT_EQ(opened.notice.rfind("progress will not be kept: ", 0), 0u) << opened.notice;
    const std::vector<std::string> expected =
        c.savedBefore ? std::vector<std::string>{"Count", "EventInfo"} : std::vector<std::string>{};
    EXPECT_EQ(opened.store->Keys(), expected);
    EXPECT_EQ(opened.store->GetInt("Count"), c.savedBefore ? 7 : 0) << opened.notice;
    // The game plays on: its writes are seen, and a flush is no failure.
    opened.store->SetInt("Count", 8);
    opened.store->Flush();
    EXPECT_EQ(opened.store->GetInt("Count"), 8);
  }
  EXPECT_EQ(Snapshot(folder), before);
}

// The fourth combination, nothing saved and a read-only file, cannot be set up: fs::permissions
// throws for a path that does not exist.
INSTANTIATE_TEST_SUITE_P(Cases, SaveFileUnwritable,
                         testing::Values(Unwritable{"ReadOnlyFile", true, false},
                                         Unwritable{"ReadOnlyFolder", true, true},
                                         Unwritable{"ReadOnlyFolderWithoutFile", false, true}),
                         [](const testing::TestParamInfo<Unwritable>& info) {
                           return std::string(info.param.name);
                         });

TEST(SaveFile, WithoutAWriteAheadLogKeepsProgressInTheRollbackJournal) {
  for (const auto kind :
       {FileSystemFault::Kind::NoSharedMemory, FileSystemFault::Kind::SharedMemoryFails}) {
    SCOPED_TRACE(kind == FileSystemFault::Kind::NoSharedMemory ? "no shared memory"
                                                               : "shared memory fails");
    ScratchDirectory scratch;
    const fs::path file = scratch / "save.db";
    // Lives to the end of the loop body, so the reopening below runs under the same fault as the
    // first opening.
    FileSystemFault fault(kind);
    {
      SaveFile opened = OpenSaveFile(file);
      EXPECT_TRUE(opened.keepsProgress);
      EXPECT_EQ(opened.notice, "");
      auto* store = dynamic_cast<SqliteStore*>(opened.store.get());
      ASSERT_NE(store, nullptr);
      EXPECT_EQ(store->journalMode(), "delete");
      store->SetInt("Count", 7);
      store->Flush();
    }
    // Byte 18 of the header tells how the file is written: 1 by journal, 2 by log.
    std::ifstream header(file, std::ios::binary);
    header.seekg(18);
    EXPECT_EQ(header.get(), 1);
    SaveFile reopened = OpenSaveFile(file);
    EXPECT_TRUE(reopened.keepsProgress);
    EXPECT_EQ(reopened.store->GetInt("Count"), 7);
  }
}

}  // namespace
}  // namespace backends
