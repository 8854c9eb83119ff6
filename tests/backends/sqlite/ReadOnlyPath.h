#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace backends::testing_support {

// Takes away write permission for its lifetime. Permissions do not bind the superuser, so a test
// run as root also gives up its rights for that time (to an unprivileged user and group), as a
// player's process would not have them. The folders above the path must let others through.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::filesystem::path path) : path_(std::move(path)) {
    namespace fs = std::filesystem;
    fs::permissions(path_,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (geteuid() == 0) {
      EXPECT_EQ(setegid(kNobody), 0);
      EXPECT_EQ(seteuid(kNobody), 0);
      dropped_ = true;
    }
  }
  ~ReadOnlyPath() {
    if (dropped_) {
      EXPECT_EQ(seteuid(0), 0);
      EXPECT_EQ(setegid(0), 0);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  std::filesystem::path path_;
  bool dropped_ = false;
};

}  // namespace backends::testing_support
