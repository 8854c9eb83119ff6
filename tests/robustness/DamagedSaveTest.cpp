// Whatever is found where the save should be, the game starts: a file it cannot use is set aside
// (never deleted) and the player told once, and a save it can read is never lost without a word.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "tests/backends/sqlite/ReadOnlyPath.h"
#include "tests/engine/store/ScratchDirectory.h"
#include "tests/robustness/FilePlay.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using engine::testing_support::ScratchDirectory;

constexpr std::string_view kSetAsideNotice = "was damaged and has been set aside as ";
constexpr std::string_view kNotKeptNotice = "progress will not be kept";

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::vector<fs::path> SetAsideCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const bool companion =
        name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.starts_with("save.db.damaged-") && !companion) found.push_back(entry.path());
  }
  return found;
}

// Whether the title found a game to continue.
bool Saved(FilePlay& play) {
  return play.session().state().saveGameOn == game::Const::SaveGame::DATA_ARI;
}

// A game in progress, saved: a new game with two items picked up.
std::string SaveAGame(const fs::path& file) {
  FilePlay play(file);
  EXPECT_TRUE(play.ToTitle());
  EXPECT_TRUE(play.StartNewGame());
  play.PickUp(3);
  play.PickUp(5);
  return play.StoreText();
}

// What the player must end up with.
enum class Expect {
  SetAside,      // the file is moved away whole and a new game starts on a fresh file
  LeftOut,       // some values are set aside inside the file, every readable one is kept
  NotKept,       // the file cannot be written: play on its values, and say progress is not kept
  AsideOrWhole,  // either set aside, or opened with every value of the save as it was
  Opened,        // opened as it is, without a word: every row is one the store can read
};

struct Damage {
  std::string name;
  Expect expect;
  std::function<void(const fs::path& file)> make;
  // What is made read-only while the game plays: the file, its folder, or nothing.
  enum { None, File, Folder } readOnly = None;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

void Overwrite(const fs::path& file, std::size_t offset, const std::string& bytes) {
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(static_cast<std::streamoff>(offset));
  io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<Damage> Damages() {
  constexpr std::size_t kPage = 4096;
  std::vector<Damage> cases;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    cases.push_back({"TruncatedAtRandom" + std::to_string(seed), Expect::AsideOrWhole,
                     [seed](const fs::path& file) {
                       std::mt19937 rng(seed);
                       const auto size = fs::file_size(file);
                       fs::resize_file(file, rng() % size);
                     }});
    cases.push_back({"RandomBytesAtRandom" + std::to_string(seed), Expect::AsideOrWhole,
                     [seed](const fs::path& file) {
                       std::mt19937 rng(seed * 7919);
                       const auto size = fs::file_size(file);
                       std::string bytes(1 + rng() % 64, '\0');
                       for (char& b : bytes) b = static_cast<char>(rng());
                       Overwrite(file, rng() % size, bytes);
                     }});
  }
  cases.push_back({"TruncatedInTheHeader", Expect::SetAside,
                   [](const fs::path& file) { fs::resize_file(file, 60); }});
  cases.push_back({"FirstPageZeroed", Expect::SetAside,
                   [](const fs::path& file) { Overwrite(file, 0, std::string(kPage, '\0')); }});
  cases.push_back({"LastPageZeroed", Expect::SetAside, [](const fs::path& file) {
                     Overwrite(file, fs::file_size(file) - kPage, std::string(kPage, '\0'));
                   }});
  cases.push_back({"AllRandomBytes", Expect::SetAside, [](const fs::path& file) {
                     std::mt19937 rng(5);
                     std::string bytes(fs::file_size(file), '\0');
                     for (char& b : bytes) b = static_cast<char>(rng());
                     WriteBytes(file, bytes);
                   }});
  cases.push_back({"ForeignTablesWithoutOurs", Expect::SetAside, [](const fs::path& file) {
                     fs::remove(file);
                     RunSql(file,
                            "CREATE TABLE scores(name TEXT, points INTEGER);"
                            "INSERT INTO scores VALUES('someone', 12);");
                   }});
  cases.push_back({"OurTableOfAnotherShape", Expect::SetAside, [](const fs::path& file) {
                     fs::remove(file);
                     RunSql(file, "CREATE TABLE kv(key TEXT PRIMARY KEY, value BLOB);");
                   }});
  cases.push_back({"RowsNoVersionCanRead", Expect::LeftOut, [](const fs::path& file) {
                     RunSql(file,
                            "UPDATE kv SET ival = 4294967296 WHERE key = 'Item4';"
                            "INSERT OR REPLACE INTO kv VALUES('HintNo', 9, NULL, NULL, NULL);"
                            "UPDATE kv SET sval = NULL WHERE key = 'ItemInfo';");
                   }});
  // Readable rows whose type is not the one the game keeps there: the game reads them as
  // missing and plays on.
  cases.push_back({"GameKeysOfTheWrongType", Expect::Opened, [](const fs::path& file) {
                     RunSql(file,
                            "UPDATE kv SET type = 1, ival = 7, sval = NULL "
                            "WHERE key = 'ItemInfo';"
                            "UPDATE kv SET type = 3, ival = NULL, sval = 'x' WHERE key = 'Item4';"
                            "UPDATE kv SET type = 2, ival = NULL, fval = 0.5 "
                            "WHERE key = 'NowScreenNo';");
                   }});
  // A folder is never moved: it may be one the player pointed the game at by mistake.
  cases.push_back({"AFolderInItsPlace", Expect::NotKept, [](const fs::path& file) {
                     fs::remove(file);
                     fs::create_directory(file);
                   }});
  cases.push_back({"ReadOnlyFile", Expect::NotKept, [](const fs::path&) {}, Damage::File});
  cases.push_back({"ReadOnlyFolder", Expect::NotKept, [](const fs::path&) {}, Damage::Folder});
  return cases;
}

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, TheGameStartsAndNothingReadableIsLostUnsaid) {
  const Damage& damage = GetParam();
  ScratchDirectory scratch;
  const fs::path folder = scratch / "saves";
  const fs::path file = folder / "save.db";
  fs::create_directory(folder);
  fs::permissions(scratch.path(), fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);
  const std::string saved = SaveAGame(file);
  damage.make(file);
  // Where a folder took the file's place, the save itself is gone before the game starts.
  const bool isFolder = fs::is_directory(file);
  const std::string damagedBytes = isFolder ? "" : ReadBytes(file);
  const bool comparable = !isFolder && damage.expect != Expect::Opened;

  // The read-only cases play as another user (the owner could write anyway), who must still be
  // able to read the content wherever the checkout lies: a copy beside the save.
  const fs::path content = scratch / "content";
  fs::copy(kItemFixture, content, fs::copy_options::recursive);
  std::optional<backends::testing_support::ReadOnlyPath> readOnly;
  if (damage.readOnly != Damage::None)
    readOnly.emplace(damage.readOnly == Damage::File ? file : folder);

  FilePlay play(file, content);
  ASSERT_TRUE(play.ToTitle()) << play.LogText();
  const std::string notice = play.handle().notice();
  EXPECT_EQ(play.LogLines(notice.empty() ? "\x01" : notice), notice.empty() ? 0 : 1)
      << "the player is told what happened, once: " << play.LogText();

  const bool setAside = notice.find(kSetAsideNotice) != std::string::npos;
  const auto copies = SetAsideCopies(folder);
  switch (damage.expect) {
    case Expect::SetAside:
      ASSERT_TRUE(setAside) << notice;
      break;
    case Expect::LeftOut:
      EXPECT_NE(notice.find("could not be read"), std::string::npos) << notice;
      break;
    case Expect::NotKept:
      EXPECT_EQ(notice.rfind(kNotKeptNotice, 0), 0u) << notice;
      break;
    case Expect::AsideOrWhole:
      break;
    case Expect::Opened:
      EXPECT_EQ(notice, "");
      break;
  }
  if (setAside) {
    // Moved away whole: nothing of it is lost, and the game starts as on a first start.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies.front()), damagedBytes);
    EXPECT_FALSE(Saved(play)) << play.StoreText();
  } else {
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(Saved(play), !isFolder) << notice;
  }
  if (comparable && (notice.empty() || damage.expect == Expect::NotKept)) {
    EXPECT_EQ(play.StoreText(), saved) << notice;
  }
  if (damage.expect == Expect::LeftOut) {
    // Only the unreadable values are gone; the item bar of the save is all there.
    EXPECT_EQ(play.store().GetInt("Item2", 99), 3);
    EXPECT_EQ(play.store().GetInt("Item3", 99), 5);
  }

  // The game plays on; where it can write, what it saves survives and nothing is said again.
  ASSERT_TRUE(setAside || isFolder ? play.StartNewGame() : play.ContinueGame()) << play.LogText();
  play.PickUp(7);
  const std::string progress = play.StoreText();
  ASSERT_TRUE(play.Relaunch());
  if (damage.expect == Expect::NotKept) {
    if (comparable) {
      EXPECT_EQ(play.StoreText(), saved) << "a save that cannot be written stays as it was";
    }
  } else {
    EXPECT_EQ(play.handle().notice(), "");
    EXPECT_EQ(play.StoreText(), progress);
  }
  EXPECT_EQ(SetAsideCopies(folder).size(), copies.size());
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedSave, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace robustness
