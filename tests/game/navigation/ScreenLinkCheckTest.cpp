/*
 * Loads a content folder the way the game does and checks the list of faults its screen checks
 * report. One run compares a deliberately broken fixture with an exact list, another demands that
 * the shipped content gives no fault, and a table pins down which template names yield a screen
 * number. CheckContent is the shared path: it fills a component registry, attaches the game's
 * checks to the content library, runs them and returns the faults as sorted text.
 */
#include "game/navigation/ScreenLinkCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace {

// Every fault the checker finds in the content folder, sorted.
std::vector<std::string> CheckContent(const std::string& folder) {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  game::RegisterGameComponents(registry);
  engine::ContentLibrary content(folder);
  // The checks belong to this one library object, so they have to be registered before Check runs
  // below.
  game::RegisterContentChecks(content);
  std::vector<std::string> lines;
  for (const auto& e : content.Check(registry)) lines.push_back(e.ToString());
  // Sorting makes the comparison independent of the order in which the faults are found.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The fixture links screen 100 to 300 and 400, to 600 through the part it includes as it is,
// and screen 200 to 500, none of which exist. Screen 200 has no camera view, nor do the views of
// the clear sequences, and one screen template carries no screen number.
TEST(ScreenLinkCheck, ReportsLinksWithoutTemplateMissingViewsAndMisnamedScreens) {
  // Keep this list in byte order, since CheckContent sorts: "view 9," comes before "view 99"
  // because a comma sorts before a digit, and "Screen100/Area" before "Screen100:" because a slash
  // sorts before a colon. The link to 600 appears twice, once for the part itself and once for the
  // screen that includes it.
  const std::vector<std::string> expected = {
      "links/data/RoomCameraPos.json: screen: no camera view 9, which the clear shows",
      "links/data/RoomCameraPos.json: screen: no camera view 99, which the second clear shows",
      "links/data/RoomCameraPos.json: screen: no camera view for screen 200",
      "links/templates/Parts/Shortcut.json: Shortcut: ScreenButton.m_ScreenNo: leads to screen "
      "600, which has no template \"Screen/Screen600\"",
      "links/templates/Screen/Screen100.json: Screen100/Area: ScreenButton.m_UseItemScreenNo: "
      "leads to screen 400, which has no template \"Screen/Screen400\"",
      "links/templates/Screen/Screen100.json: Screen100/Shortcut: ScreenButton.m_ScreenNo: leads "
      "to screen 600, which has no template \"Screen/Screen600\"",
      "links/templates/Screen/Screen100.json: Screen100: ScreenController.m_RightScreenNo: leads "
      "to screen 300, which has no template \"Screen/Screen300\"",
      "links/templates/Screen/Screen110x.json: a screen template is named "
      "Screen/Screen<number>",
      "links/templates/Screen/Screen200.json: Screen200/Back: BackButton.m_EventScreenNo: leads "
      "to screen 500, which has no template \"Screen/Screen500\"",
  };
  EXPECT_EQ(CheckContent(ESCAPE_TEST_FIXTURES "/game/links"), expected);
}

TEST(ScreenLinkCheck, TheShippedRoomIsComplete) {
  // Each fault becomes a failure of its own, so one run shows the whole list.
  for (const std::string& line : CheckContent(ESCAPE_CONTENT_DIR)) ADD_FAILURE() << line;
}

// A number must fit an int and have one spelling only: 2147483647 is accepted, one more gives no
// number instead of wrapping, and 0110 is refused although it would read as 110.
TEST(ScreenLinkCheck, ScreenNumbersAreDigitsOnly) {
  const struct {
    const char* name;
    std::optional<int> screen;
  } cases[] = {
      {"Screen/Screen110", 110},
      {"Screen/Screen1", 1},
      {"Screen/Screen2147483647", INT_MAX},
      {"Screen/Screen2147483648", std::nullopt},
      {"Screen/Screen110x", std::nullopt},
      {"Screen/Screen0110", std::nullopt},
      {"Screen/Screen0", std::nullopt},
      {"Screen/Screen", std::nullopt},
      {"Screen/Screen+110", std::nullopt},
      {"Screen/Screen-110", std::nullopt},
      {"Screen/Screen 110", std::nullopt},
      {"Screen/Other110", std::nullopt},
      {"Parts/Screen110", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(game::ScreenNumberOf(c.name), c.screen) << c.name;
}

}  // namespace
