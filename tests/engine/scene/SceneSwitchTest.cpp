/*
 * Checks how a world replaces one scene by another that was loaded in the background. Each test
 * starts with the hall loaded, run for one frame and its journal emptied. The load waits until
 * activation is allowed; at the end of that frame the old roots are taken down, except those
 * marked to be kept, and the new scene is started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LifecycleProbe.h"
#include "SceneHarness.h"

namespace engine::scene_test {
namespace {

using Journal = std::vector<std::string>;

class SceneSwitchTest : public ::testing::Test {
 protected:
  SceneSwitchTest() {
    harness.registry.Register<LifecycleProbe>("LifecycleProbe");
    EXPECT_TRUE(world().LoadSceneAdditive("hall"));
    // This frame gets the hall's start out of the way, so later journals begin with plain updates.
    harness.RunFrames(1);
    harness.TakeJournal();
  }
  World& world() { return harness.world; }
  // Gives null both when the path finds no object and when the object has no probe.
  LifecycleProbe* ProbeAt(std::string_view path) {
    GameObject* o = world().FindByPath(path);
    return o ? o->GetComponent<LifecycleProbe>() : nullptr;
  }

  SceneHarness harness;
};

TEST_F(SceneSwitchTest, NewSceneReplacesTheOldOnlyAtTheEndOfTheFrameThatAllowsIt) {
  std::shared_ptr<SceneLoad> load = world().LoadSceneAsync("study");
  // Activation has not been allowed yet, so these frames must leave the hall in place and the load
  // not done.
  harness.RunFrames(3);
  EXPECT_FALSE(load->done);
  EXPECT_NE(world().FindByPath("Hall/Lamp"), nullptr);
  EXPECT_EQ(world().FindByPath("Study"), nullptr);
  harness.TakeJournal();

  // Hall updates before Lamp and Music, so the permission comes in mid-frame and their updates
  // must still follow in the old scene.
  ProbeAt("Hall")->onUpdate = [load, this](LifecycleProbe&) {
    load->allowActivation = true;
    // Still the old scene for the rest of this frame's updates.
    EXPECT_NE(world().FindWithTag("Lamp"), nullptr);
  };
  world().Frame(kFrame);
  EXPECT_TRUE(load->done);
  EXPECT_EQ(world().sceneName(), "study");
  EXPECT_EQ(world().FindByPath("Hall"), nullptr);
  EXPECT_EQ(world().FindWithTag("Lamp"), nullptr);
  EXPECT_NE(world().FindWithTag("Desk"), nullptr);
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"Hall.Update", "Lamp.Update", "Music.Update",  // the old scene's last frame
                     "Hall.OnDisable", "Lamp.OnDisable", "Hall.OnDestroy", "Lamp.OnDestroy",
                     "Music.OnDisable", "Music.OnDestroy",  // taken down
                     "Study.Awake", "Desk.Awake", "Study.OnEnable", "Desk.OnEnable", "Study.Start",
                     "Desk.Start"}));  // started right after the switch
  // The switch frame ran Start for the new objects but no Update; that begins here.
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"Study.Update", "Desk.Update"}));
}

TEST_F(SceneSwitchTest, KeepAliveRootsSurviveTheSwitchAndGoOnUpdating) {
  world().MarkKeepAlive(world().FindByPath("Hall/Lamp"));  // keeps the whole root
  LifecycleProbe* lamp = ProbeAt("Hall/Lamp");
  world().LoadSceneAsync("study")->allowActivation = true;
  harness.RunFrames(1);
  const Journal journal = harness.TakeJournal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Lamp.OnDisable"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Music.OnDestroy"), 1);

  // Comparing addresses shows that this is the same object as before the switch, not a newly
  // loaded one.
  EXPECT_EQ(world().FindByPath("Hall/Lamp"), &lamp->gameObject());
  EXPECT_EQ(world().FindByPath("Music"), nullptr);
  ASSERT_NE(world().FindByPath("Study"), nullptr);
  const int before = lamp->updates;
  harness.RunFrames(2);
  EXPECT_EQ(lamp->updates, before + 2);

  // Kept again on the next switch as well, until it is destroyed.
  world().LoadSceneAsync("hall")->allowActivation = true;
  harness.RunFrames(1);
  EXPECT_EQ(world().FindByPath("Study"), nullptr);
  // One lamp is the kept one and the other came with the hall just loaded: a kept root does not
  // stand in for its namesake.
  EXPECT_EQ(world().FindAllWithTag("Lamp").size(), 2u);
}

}  // namespace
}  // namespace engine::scene_test
