#include "apps/headless/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace headless {
namespace {

// The checker's fixture: a screen of item buttons whose authored sends reach a handler or not,
// and code units whose answers are authored, authored empty or never authored; a part template
// with an unanswered unit, included once as it is and once with its code. Everything that is
// sound there stays unreported, and each fault is reported once, under the file that makes it.
TEST(ContentCheck, ReportsItemSendsThatReachNoHandlerAndCodesMetWithNothingEntered) {
  std::ostringstream out;
  EXPECT_EQ(CheckContent(std::string(ESCAPE_TEST_FIXTURES) + "/checker", out), 1);
  std::vector<std::string> lines;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + " errors");
  lines.pop_back();
  std::sort(lines.begin(), lines.end());

  const std::string screen = "checker/templates/Screen/Screen100.json: Screen100/";
  const std::string noCode = ": no code is authored, so OK opens the lock with nothing entered";
  const std::vector<std::string> expected = {
      "checker/templates/Parts/Keypad.json: Keypad: UnitShikakeButtonOshi3.m_Ango" + noCode,
      screen + "CodeOfNothing: UnitShikakeButtonOshi5.m_Kaito" + noCode,
      screen + "CodeUnwritten: UnitShikakeButtonOshi4.m_Kaito" + noCode,
      screen + "CrankUnwritten: UnitShikakeCrankHandle.m_Kaito" + noCode,
      screen +
          "Key: UseKeyButton.m_SendMessage: no component on an object tagged \"UIController\" "
          "handles \"Nothing\" without an argument",
      screen + "KeyNoMessage: UseKeyButton.m_SendMessage: no message is named, so the send is lost",
      screen + "LastPressesUnwritten: UnitShikakeButtonOshi6.m_Ango" + noCode,
      screen + "OrderOfZeros: UnitShikakeJunbanOshi8.m_Kaito" + noCode,
      screen +
          "PickUp: GetItemButton.m_SendMessage: no component on an object tagged "
          "\"UIController\" handles \"DispMenuu\" without an argument",
      screen + "UseOnGhost: UseItemButton.m_SendMessageTag: no object carries the tag \"Ghost\"",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace headless
