/*
 * Runs the game's sound check over a fixture content folder and compares the full list of reported
 * errors. Engine and game components are registered before Check reads the registry, and the sound
 * check is added to the library before that call too.
 */
#include "game/audio/SoundContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameRegistration.h"

namespace {

TEST(SoundContentCheck, ReportsEveryEffectClipWithoutAFileOrThatIsNoPlainName) {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  game::RegisterGameComponents(registry);
  engine::ContentLibrary content(std::string(ESCAPE_TEST_FIXTURES) + "/game/soundcheck");
  game::AddSoundContentCheck(content);
  std::vector<std::string> lines;
  for (const engine::ContentError& e : content.Check(registry)) lines.push_back(e.ToString());
  // Sorting frees the comparison from the order in which Check reports. The expected list must
  // stay sorted as well: m_LockKeySound comes before m_OpenBoxSound.
  std::sort(lines.begin(), lines.end());
  const std::string where = "soundcheck/templates/Parts/Sounds.json: Sounds: AudioMixerController.";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       where + "m_LockKeySound: no clip \"se_lok_key\" in content/audio",
                       where + "m_OpenBoxSound: \"../se_tap\" is not a plain clip name",
                   }));
}

}  // namespace
