#include "game/hints/HintOrderCheck.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"

namespace game {
namespace {

TEST(HintOrderCheck, ReportsEveryEntryThatNamesNoEvent) {
  engine::ContentLibrary content(ESCAPE_TEST_FIXTURES "/hints-bad-order");
  std::vector<engine::ContentError> errors;
  CheckHintOrder(content, errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].ToString(),
            "hints-bad-order/templates/Board/HintBoard.json: HintBoard: HintBoard.m_HintJunbanNo: "
            "element 1: a hint number must be an event from 0 to 99");
  EXPECT_NE(errors[1].message.find("element 3"), std::string::npos);

  errors.clear();
  engine::ContentLibrary good(ESCAPE_TEST_FIXTURES "/hints");
  CheckHintOrder(good, errors);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game
