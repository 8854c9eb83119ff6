#include "game/navigation/ScreenLinkCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/ContentLibrary.h"

namespace {

// The fixture links screen 100 to 300 and 400 and screen 200 to 500, none of which exist, and
// gives screen 200 no camera view.
TEST(ScreenLinkCheck, ReportsEveryLinkWithoutTemplateAndEveryScreenWithoutView) {
  engine::ContentLibrary content(std::string(ESCAPE_TEST_FIXTURES) + "/game/links");
  std::vector<engine::ContentError> errors;
  game::CheckScreenLinks(content, errors);
  std::vector<std::string> lines;
  for (const auto& e : errors) lines.push_back(e.objectPath + " " + e.field + " " + e.message);
  std::sort(lines.begin(), lines.end());
  const std::vector<std::string> expected = {
      " screen no camera view for screen 200",
      "Screen100 ScreenController.m_RightScreenNo leads to screen 300, which has no template "
      "\"Screen/Screen300\"",
      "Screen100/Area ScreenButton.m_UseItemScreenNo leads to screen 400, which has no template "
      "\"Screen/Screen400\"",
      "Screen200/Back BackButton.m_EventScreenNo leads to screen 500, which has no template "
      "\"Screen/Screen500\"",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ScreenLinkCheck, TheShippedRoomIsComplete) {
  engine::ContentLibrary content(ESCAPE_CONTENT_DIR);
  std::vector<engine::ContentError> errors;
  game::CheckScreenLinks(content, errors);
  for (const auto& e : errors) ADD_FAILURE() << e.ToString();
}

}  // namespace
