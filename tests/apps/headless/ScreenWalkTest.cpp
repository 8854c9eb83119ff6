#include "apps/headless/ScreenWalk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/store/ScratchDirectory.h"

namespace headless {
namespace {

namespace fs = std::filesystem;

game::LaunchOptions Launch(const fs::path& content) {
  return game::LaunchOptions{content, engine::Device{1080, 1920, "en", false}, 1};
}

// The first slice's shop: four walls, close-ups that switch on events, a showcase reachable once
// the counter has been looked at, and the cinema down the hatch (500 keeps the lock until 510).
TEST(ScreenWalk, ReachesEveryScreenAMoveLeadsToAndFindsThePanelEverywhere) {
  const ScreenWalkResult walk = WalkScreens(Launch(ESCAPE_TEST_FIXTURES "/first-slice"), 0);
  for (const std::string& fault : walk.faults) ADD_FAILURE() << fault;
  EXPECT_FALSE(walk.truncated);
  // 411 takes taps only with the memo selected, which a walk never selects; 500 is passed
  // through on the way to 510, where the player gets the panel back.
  for (int screen : {100, 110, 111, 120, 200, 210, 300, 310, 320, 321, 400, 410, 510})
    EXPECT_TRUE(walk.screens.count(screen)) << "screen " << screen << " not reached";
  EXPECT_FALSE(walk.screens.count(411));
  EXPECT_FALSE(walk.screens.count(500));
  // The showcase opens once 110 has raised event 86: states, not only screens, are walked.
  EXPECT_GT(walk.states, walk.screens.size());
}

// The same shop with the counter drawer's way back taken away: a player who opens it is stuck.
TEST(ScreenWalk, ReportsAScreenThatKeepsThePlayerWithTheTapsThatLeadThere) {
  engine::testing_support::ScratchDirectory scratch;
  const fs::path content = scratch / "shop";
  fs::copy(ESCAPE_TEST_FIXTURES "/first-slice", content, fs::copy_options::recursive);
  std::ofstream(content / "templates/Screen/Screen111.json") << R"({
  "comment": "The counter drawer, with no way back.",
  "name": "Screen111",
  "stretch": true,
  "components": [{ "type": "ScreenController" }]
})";
  const ScreenWalkResult walk = WalkScreens(Launch(content), 0, 200);
  ASSERT_EQ(walk.faults.size(), 1u);
  const std::string& fault = walk.faults.front();
  EXPECT_EQ(fault.rfind("stage 0: screen 111 keeps the input lock after the taps ", 0), 0u)
      << fault;
  EXPECT_NE(fault.find("/ToCounter "), std::string::npos) << fault;
  EXPECT_NE(fault.find("/ToCounterDrawer"), std::string::npos) << fault;
}

}  // namespace
}  // namespace headless
