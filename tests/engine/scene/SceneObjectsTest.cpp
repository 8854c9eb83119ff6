/*
 * Builds small object trees in a world and checks lookups by tag and path, destruction,
 * reparenting and tweens bound to an object. Probes write their lifecycle callbacks to the world's
 * log, and the harness gathers those lines in its journal. A test empties the journal before a
 * step, so the next comparison holds the calls of that step alone. A raw pointer to a destroyed
 * object stays readable until the frame ends, and the tests use none after that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LifecycleProbe.h"
#include "SceneHarness.h"
#include "engine/tween/TweenerFactory.h"

namespace engine::scene_test {
namespace {

using Journal = std::vector<std::string>;

class SceneObjectsTest : public ::testing::Test {
 protected:
  SceneObjectsTest() { harness.registry.Register<LifecycleProbe>("LifecycleProbe"); }

  // The returned pointer is borrowed: the local handle ends here and the world keeps the object
  // alive. A null parent makes the object a root.
  GameObject* Make(const std::string& name, GameObject* parent = nullptr,
                   const std::string& tag = "") {
    auto object = world().CreateObject(name, parent);
    object->SetTag(tag);
    return object.get();
  }
  LifecycleProbe* Probe(GameObject* object) {
    return world().AddComponent<LifecycleProbe>(*object);
  }
  World& world() { return harness.world; }

  SceneHarness harness;
};

TEST_F(SceneObjectsTest, TagLookupsSeeOnlyActiveCarriers) {
  // The two hidden carriers differ: Hidden is inactive itself, while UnderHidden is active below
  // an inactive parent. Neither may be found, which leaves First and Second.
  GameObject* hidden = Make("Hidden", nullptr, "Key");
  hidden->SetActive(false);
  GameObject* hiddenParent = Make("HiddenParent");
  hiddenParent->SetActive(false);
  Make("UnderHidden", hiddenParent, "Key");
  GameObject* first = Make("First", nullptr, "Key");
  GameObject* second = Make("Second", Make("Holder"), "Key");
  Make("Untagged");

  EXPECT_EQ(world().FindWithTag("Key"), first);
  // Comparing whole vectors pins the order as well, First before Second.
  EXPECT_EQ(world().FindAllWithTag("Key"), (std::vector<GameObject*>{first, second}));
  EXPECT_EQ(world().FindWithTag("NoSuchTag"), nullptr);
  EXPECT_EQ(world().FindWithTag(""), nullptr);
  EXPECT_TRUE(world().FindAllWithTag("NoSuchTag").empty());

  // No frame runs between these checks, so each change must show in the lookups at once. Showing
  // Hidden at the end brings back that object alone, because the parent of UnderHidden is still
  // inactive.
  first->SetActive(false);
  EXPECT_EQ(world().FindWithTag("Key"), second);
  second->SetTag("Other");
  EXPECT_EQ(world().FindWithTag("Key"), nullptr);
  EXPECT_EQ(world().FindWithTag("Other"), second);
  hidden->SetActive(true);
  EXPECT_EQ(world().FindAllWithTag("Key"), (std::vector<GameObject*>{hidden}));
}

TEST_F(SceneObjectsTest, ChildPathsResolveBelowAnObjectWhetherOrNotTheChildrenAreShown) {
  GameObject* root = Make("Room");
  GameObject* safe = Make("Safe", root);
  safe->SetActive(false);
  GameObject* dial = Make("Dial", safe);
  Make("Room");  // a second root of the same name, without the safe

  // FindChild paths start below the object and leave out its own name, while FindByPath starts
  // with the name of a root, with or without a leading slash.
  EXPECT_EQ(root->FindChild("Safe/Dial"), dial);
  EXPECT_EQ(root->FindChild("Safe"), safe);
  EXPECT_EQ(root->FindChild("Safe/Missing"), nullptr);
  EXPECT_EQ(root->FindChild("Dial"), nullptr);  // not a direct child
  EXPECT_EQ(world().FindByPath("Room/Safe/Dial"), dial);
  EXPECT_EQ(world().FindByPath("/Room/Safe"), safe);
  EXPECT_EQ(world().FindByPath("Hall/Safe"), nullptr);
  EXPECT_EQ(dial->Path(), "Room/Safe/Dial");
}

TEST_F(SceneObjectsTest, DestroyTakesTheSubtreeOutAtOnceAndFreesItAtTheEndOfTheFrame) {
  GameObject* root = Make("Root");
  GameObject* drawer = Make("Drawer", root, "Drawer");
  GameObject* key = Make("Key", drawer, "Key");
  Probe(drawer);
  Probe(key);
  // The two handles tell two stages apart: the reference turns false as soon as the object is
  // destroyed, the weak pointer expires when its memory is freed.
  const ObjectRef keyRef(key);
  const std::weak_ptr<GameObject> keyMemory = key->Self();
  std::vector<bool> traced;
  world().SetTraceSink([&](const MessageTrace& t) { traced.push_back(t.delivered); });
  harness.TakeJournal();

  world().Destroy(drawer);
  // The whole subtree is disabled, parent before child, before the first OnDestroy runs.
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"Drawer.OnDisable", "Key.OnDisable", "Drawer.OnDestroy", "Key.OnDestroy"}));
  EXPECT_FALSE(keyRef);
  EXPECT_TRUE(key->destroyed());
  EXPECT_EQ(world().FindWithTag("Key"), nullptr);
  EXPECT_EQ(world().FindWithTag("Drawer"), nullptr);
  EXPECT_EQ(root->FindChild("Drawer"), nullptr);
  EXPECT_TRUE(root->children().empty());
  // A message to a destroyed object is still traced, once, as not delivered.
  world().Send(key, "Anything");
  EXPECT_EQ(traced, (std::vector<bool>{false}));

  EXPECT_FALSE(keyMemory.expired());  // kept for callbacks still holding it
  harness.RunFrames(1);
  EXPECT_TRUE(keyMemory.expired());
  EXPECT_TRUE(harness.TakeJournal().empty());  // neither started nor updated
}

TEST_F(SceneObjectsTest, DestroyDuringUpdatesSkipsTheDestroyedAndKeepsTheCallerValid) {
  LifecycleProbe* first = Probe(Make("First"));
  LifecycleProbe* second = Probe(Make("Second"));
  // One frame first brings each probe's update count to 1, so the update that runs the callback is
  // number 2, as in "after 2".
  harness.RunFrames(1);
  harness.TakeJournal();

  first->onUpdate = [this, second](LifecycleProbe& self) {
    world().Destroy(&second->gameObject());
    world().Destroy(&self.gameObject());
    // Still inside the callback: the object and its components must be readable.
    self.Write("after " + std::to_string(self.updates));
  };
  harness.RunFrames(1);
  // Second.Update is missing because First runs earlier in the frame and destroys Second before
  // its turn.
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"First.Update", "Second.OnDisable", "Second.OnDestroy", "First.OnDisable",
                     "First.OnDestroy", "First.after 2"}));
  EXPECT_TRUE(world().roots().empty());
}

TEST_F(SceneObjectsTest, OnDestroyThatDestroysAnAncestorEndsEveryComponentOnce) {
  GameObject* root = Make("Root");
  GameObject* child = Make("Child", root);
  Probe(root);
  // Root is destroyed while the destruction of Child, part of Root's own subtree, is still under
  // way, so the two calls overlap on Child.
  Probe(child)->onDestroy = [this, root](LifecycleProbe&) { world().Destroy(root); };
  harness.TakeJournal();

  world().Destroy(child);
  harness.RunFrames(1);
  const Journal journal = harness.TakeJournal();
  // Counting the lines instead of comparing the journal leaves the order of the nested calls open.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Root.OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Child.OnDestroy"), 1);
  EXPECT_TRUE(world().roots().empty());
}

TEST_F(SceneObjectsTest, MovingUnderAHiddenParentHidesTheObjectAndMovingBackShowsIt) {
  GameObject* shelf = Make("Shelf");
  GameObject* box = Make("Box");
  // Box is hidden before Book arrives, so Book changes state through its new parent alone and its
  // own active flag is never touched.
  box->SetActive(false);
  GameObject* book = Make("Book", shelf, "Book");
  Probe(book);
  harness.TakeJournal();

  book->SetParent(box);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"Book.OnDisable"}));
  EXPECT_EQ(world().FindWithTag("Book"), nullptr);
  EXPECT_EQ(box->FindChild("Book"), book);

  book->SetParent(nullptr);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"Book.OnEnable"}));
  EXPECT_EQ(world().FindWithTag("Book"), book);
  EXPECT_EQ(world().FindByPath("Book"), book);

  // The first move is allowed and puts Shelf below Book. The refused one must leave both links as
  // they were.
  shelf->SetParent(book);
  book->SetParent(shelf);  // would make a cycle: refused
  EXPECT_EQ(book->parent(), nullptr);
  EXPECT_EQ(shelf->parent(), book);
}

TEST_F(SceneObjectsTest, TweensBoundToADestroyedObjectNeverTouchItAgain) {
  GameObject* lid = Make("Lid");
  int writes = 0;
  // The setter holds a raw pointer to the lid, so the binding is what stops the calls once the lid
  // is destroyed. The tween lasts 1 s, or 60 frames, so after three frames it is still running and
  // would go on writing if it were not bound.
  world()
      .tweens()
      .Create()
      .Append(TweenVec3([lid] { return lid->localPosition; },
                        [lid, &writes](const glm::vec3& p) {
                          lid->localPosition = p;
                          ++writes;
                        },
                        glm::vec3(0, 10, 0), 1.0f))
      .BindTo(lid->Self());
  harness.RunFrames(3);
  const int before = writes;
  EXPECT_GT(before, 0);
  world().Destroy(lid);
  harness.RunFrames(3);
  EXPECT_EQ(writes, before);
}

}  // namespace
}  // namespace engine::scene_test
