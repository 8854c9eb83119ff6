#include "apps/headless/RoomSoak.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/store/ScratchDirectory.h"

namespace headless {
namespace {

namespace fs = std::filesystem;

// The first slice's shop, with or without the hint the board falls back on when nothing on its
// list is left: a soak of a few simulated minutes taps, waits and relaunches all over it, and the
// game must end where the board still has something to show.
TEST(RoomSoak, PlaysOnAndRequiresAHintToShowAtTheEnd) {
  struct Case {
    bool withHint;
    std::size_t faults;
  };
  for (const Case c : {Case{true, 0}, Case{false, 1}}) {
    engine::testing_support::ScratchDirectory scratch;
    const fs::path content = scratch / "shop";
    fs::copy(ESCAPE_TEST_FIXTURES "/first-slice", content, fs::copy_options::recursive);
    if (c.withHint) {
      fs::create_directories(content / "templates/Hint");
      fs::copy_file(ESCAPE_TEST_FIXTURES "/hints/templates/Hint/Hint0.json",
                    content / "templates/Hint/Hint0.json");
    }
    const RoomSoakResult soak = SoakStage(
        game::LaunchOptions{content, engine::Device{1080, 1920, "en", false}, 1}, 0, 0.2, 7);
    ASSERT_EQ(soak.faults.size(), c.faults) << (soak.faults.empty() ? "" : soak.faults.front());
    if (!c.withHint) {
      EXPECT_NE(soak.faults.front().find("would choose hint 0, which has no template"),
                std::string::npos);
    }
    EXPECT_GT(soak.taps, 100);
    EXPECT_GT(soak.relaunches, 0);
    EXPECT_GE(soak.screens.size(), 5u);
    EXPECT_NEAR(soak.hours, 0.2, 0.01);
  }
}

}  // namespace
}  // namespace headless
