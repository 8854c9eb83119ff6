/*
 * Runs the content checks over three fixture folders and compares the faults, as text, with what
 * each folder should yield. The sound room must give no line at all, while the two faulty ones
 * must give exactly the listed messages. The tests go through CheckFolder, which builds a new
 * registry and library on each call.
 */
#include "game/room/RoomContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace game::room {
namespace {

// Both registration steps fill the registry before Check receives it. The lines come back sorted,
// so the expected lists do not depend on the order in which Check finds the faults.
std::vector<std::string> CheckFolder(const std::string& folder) {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  engine::ContentLibrary content(folder);
  RegisterContentChecks(content);
  std::vector<std::string> lines;
  for (const auto& e : content.Check(registry)) lines.push_back(e.ToString());
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(RoomContentCheck, TheFixtureRoomIsClean) {
  const auto lines = CheckFolder(std::string(ESCAPE_TEST_FIXTURES) + "/room");
  // One failure per line, so a broken fixture prints all its faults in a single run.
  for (const auto& line : lines) ADD_FAILURE() << line;
}

TEST(RoomContentCheck, NamesTheComponentAndFieldOfEveryMissingOrMisplacedPart) {
  const auto lines = CheckFolder(std::string(ESCAPE_TEST_FIXTURES) + "/room/checks");
  // Paths in the messages start at the name of the checked folder itself, not at the fixtures
  // root.
  const std::string f = "checks/templates/Faulty.json: ";
  // Keep this in byte order, as the lines arrive sorted: Faulty/cabinet precedes Faulty/carpet
  // because b sorts before r. A fault of a whole component has an empty field name, hence the bare
  // dot after Jyutan.
  const std::vector<std::string> expected = {
      f + "Faulty/cabinet/drawer: HikidashiController.: moves \"Faulty/cabinet/drawer\", whose "
          "parent \"Faulty/cabinet\" is turned: its turns in world space and its restores in "
          "local space would disagree; keep the parents of moving parts unrotated",
      f + "Faulty/carpet: Jyutan.: needs an Animator on its object",
      f + "Faulty/cats: NekoButtonController.neko3button2: needs an object \"neko3button2\" below "
          "\"Faulty/cats\", which the tree lacks",
      f + "Faulty/clock: TokeiController.tanshin: needs an object \"tokei_hari_tanshin\" below "
          "\"Faulty/clock\", which the tree lacks",
      f + "Faulty/crank: KaitenController.m_Sokudo: a turn needs a speed above 0, or it never "
          "ends",
      f + "Faulty/door: HirakiController.m_Hiraki1Obj: moves \"Faulty/cabinet/leaf\", whose "
          "parent \"Faulty/cabinet\" is turned: its turns in world space and its restores in "
          "local space would disagree; keep the parents of moving parts unrotated",
      f + "Faulty/door: HirakiController.m_Hiraki2Obj: needs the part it moves",
      f + "Faulty/rug: Jyutan.: its Animator needs a state \"openStatus\"",
      f + "Faulty/rug: Jyutan.: its Animator needs a transition on the trigger \"open\"",
      f + "Faulty/screen: ShojiController.m_Shoji1Obj: needs the part it moves",
  };
  EXPECT_EQ(lines, expected);
}

TEST(RoomContentCheck, NamesEveryRoomPartTheTreeLacksOrTurnsWrongly) {
  const auto lines = CheckFolder(std::string(ESCAPE_TEST_FIXTURES) + "/room/room-checks");
  // The prefix runs up to the component's dot, so each entry below begins with the field name.
  const std::string f = "room-checks/templates/FaultyRoom.json: FaultyRoom: RoomController.";
  const std::vector<std::string> expected = {
      f + "m_KinkoDialObj: moves \"FaultyRoom/kinko_hiraki/kinko_dial\", whose parent "
          "\"FaultyRoom/kinko_hiraki\" is turned: its turns in world space and its restores in "
          "local space would disagree; keep the parents of moving parts unrotated",
      f + "m_PendantoObj: needs an object \"pendanto\" below \"FaultyRoom\", which the tree "
          "lacks",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace game::room
