/*
 * Runs the hint order check over two fixture folders, one with known faults and one complete, and
 * compares the errors it collects.
 */
#include "game/hints/HintOrderCheck.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"

namespace game {
namespace {

// The order list [1, 100, 42, -2] beside the templates Hint0, Hint1 (offering an answer that is
// missing), Hint23 and the rule screen 321 (hints 23, then 25).
TEST(HintOrderCheck, ReportsBadEntriesAndEveryChoosableHintWithoutItsTemplate) {
  engine::ContentLibrary content(ESCAPE_TEST_FIXTURES "/hints-bad-order");
  std::vector<engine::ContentError> errors;
  CheckHintOrder(content, errors);
  std::vector<std::string> messages;
  for (const engine::ContentError& e : errors) messages.push_back(e.message);
  EXPECT_EQ(errors.at(0).ToString(),
            "hints-bad-order/templates/Board/HintBoard.json: HintBoard: HintBoard.m_HintJunbanNo: "
            "element 1: a hint number must be an event from 0 to 99");
  // Elements count from 0, so 100 is element 1 and -2 is element 3. Bad entries come first, then
  // hints by rising number. Hint 23 is absent because its template exists, while 25 is reported
  // though the list never names it: the screen rule can choose it. Comparing whole lists also
  // catches surplus errors.
  const std::vector<std::string> expected = {
      "element 1: a hint number must be an event from 0 to 99",
      "element 3: a hint number must be an event from 0 to 99",
      "hint 1 offers its answer but there is no \"Answer/Answer1\"",
      "hint 25 can be chosen but has no template \"Hint/Hint25\"",
      "hint 42 can be chosen but has no template \"Hint/Hint42\"",
  };
  EXPECT_EQ(messages, expected);
}

TEST(HintOrderCheck, PassesContentWithEveryHintAndAnswer) {
  engine::ContentLibrary good(ESCAPE_TEST_FIXTURES "/hints");
  std::vector<engine::ContentError> errors;
  CheckHintOrder(good, errors);
  for (const engine::ContentError& e : errors) ADD_FAILURE() << e.ToString();
}

}  // namespace
}  // namespace game
