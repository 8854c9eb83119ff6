/*
 * Runs the authored message check over a content fixture and compares its complete report with a
 * written list. The check is added to a content library, which runs it with the registered
 * components and returns the faults.
 */
#include "game/navigation/AuthoredMessageCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace {

// Builds a fresh registry and library on each call. Components are registered and the check is
// added before Check runs, since it works with both. Sorting frees the result from the order in
// which files are read.
std::vector<std::string> Faults(const std::string& contentDir) {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  game::RegisterGameComponents(registry);
  engine::ContentLibrary content(contentDir);
  game::AddAuthoredMessageCheck(content);
  std::vector<std::string> lines;
  for (const engine::ContentError& e : content.Check(registry)) lines.push_back(e.ToString());
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The fixture's objects: "UIController" with the interface shell, "RoomController" with no
// component. Enabled sends are judged against them; a disabled send and the good ones are not
// reported, nor are the included part's faults again for the screen that includes it.
TEST(AuthoredMessageCheck, ReportsEverySendThatReachesNoHandler) {
  // The prefix ends after the component name because both faults of this part lie on the same
  // button. The screen prefix stops earlier, as either a child path or a colon follows it.
  const std::string part = "messages/templates/Parts/Knock.json: Knock: SendMessageButton.";
  const std::string screen = "messages/templates/Screen/Screen100.json: Screen100";
  // Must be kept in sorted order, by character code: "/" comes before ":", so faults of a screen's
  // children precede its own. The whole list is compared, so an extra fault fails the test too.
  const std::vector<std::string> expected = {
      part + "m_SendMessage: no component handles \"Nothing\"",
      part + "m_SendTag: no object carries the tag \"Ghost\"",
      screen +
          "/Bell: SendMessageButton.m_SendMessage: no component on an object tagged "
          "\"UIController\" handles \"DispMenuu\" without an argument",
      screen + "/Empty: SendMessageButton.m_SendMessage: no message is named, so the send is lost",
      screen +
          ": ScreenController.m_OnDestroySendMessage: no component on an object tagged "
          "\"UIController\" handles \"DispLockImage\" without an argument",
      screen +
          ": ScreenController.m_OnMoveEndSendMessage: no component on an object tagged "
          "\"RoomController\" handles \"SetRoom\" without an argument",
      screen + ": ScreenController.m_OnMoveStartSendTag: no object carries the tag \"UIControler\"",
      "messages/templates/Screen/Screen200.json: Screen200: "
      "ScreenController.m_OnMoveEndSendMessage: "
      "no component on an object tagged \"RoomController\" handles \"EndCinema\" without an "
      "argument",
  };
  EXPECT_EQ(Faults(std::string(ESCAPE_TEST_FIXTURES) + "/game/messages"), expected);
}

}  // namespace
