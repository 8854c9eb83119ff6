/*
 * Pins down the order in which a component gets Awake, OnEnable, Start, Update, OnDisable and
 * OnDestroy as its object is shown, hidden, messaged and destroyed. Probes write their calls to
 * the world's log, and the tests compare what TakeJournal returns with the exact list expected.
 * TakeJournal also empties the journal, so a comparison covers only what happened since the one
 * before. Showing, hiding and waking act at once, while Start, Update and the end of a destroyed
 * object come with RunFrames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LifecycleProbe.h"
#include "SceneHarness.h"

namespace engine::scene_test {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { harness.registry.Register<LifecycleProbe>("LifecycleProbe"); }

  // The object is active when the component is added, so Awake and OnEnable are already in the
  // journal when this returns. Start has not run yet, which leaves the caller time to set onStart
  // or onUpdate on the result.
  LifecycleProbe* MakeProbe(const std::string& name, GameObject* parent = nullptr) {
    auto object = world().CreateObject(name, parent);
    return world().AddComponent<LifecycleProbe>(*object);
  }
  World& world() { return harness.world; }

  SceneHarness harness;
};

TEST_F(LifecycleTest, ActiveObjectWakesAtOnceStartsBeforeItsFirstFrameAndUpdatesEveryFrame) {
  LifecycleProbe* probe = MakeProbe("A");
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.Awake", "A.OnEnable"}));
  harness.RunFrames(2);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.Start", "A.Update", "A.Update"}));

  // Three hidden frames give no Update, and showing the object again gives OnEnable but no second
  // Start.
  probe->gameObject().SetActive(false);
  harness.RunFrames(3);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.OnDisable"}));
  probe->gameObject().SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.OnEnable", "A.Update"}));

  // The second call asks for the same destruction again before the frame has carried it out;
  // OnDisable and OnDestroy must still come once each.
  world().Destroy(&probe->gameObject());
  world().Destroy(&probe->gameObject());
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, HidingAParentHidesItsChildrenAndAHiddenChildStaysHiddenWhenItIsShown) {
  LifecycleProbe* parent = MakeProbe("P");
  LifecycleProbe* shown = MakeProbe("C", &parent->gameObject());
  LifecycleProbe* hidden = MakeProbe("H", &parent->gameObject());
  // H is switched off by itself, so showing P later must not bring it back. It was hidden before
  // the first frame, which is why its update count is still 0 at the end.
  hidden->gameObject().SetActive(false);
  harness.RunFrames(1);
  harness.TakeJournal();

  parent->gameObject().SetActive(false);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"P.OnDisable", "C.OnDisable"}));
  // The two questions differ: C's own switch is still on, but it does not count as active because
  // its parent is off.
  EXPECT_FALSE(shown->IsActiveAndEnabled());
  EXPECT_TRUE(shown->gameObject().activeSelf());
  parent->gameObject().SetActive(true);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"P.OnEnable", "C.OnEnable"}));
  EXPECT_EQ(hidden->updates, 0);
}

TEST_F(LifecycleTest, ObjectMadeInactiveWakesOnlyWhenShown) {
  auto object = world().CreateObject("A");
  // Hiding must come before AddComponent, since a component added to an active object wakes at
  // once. B is never switched off itself; it sleeps because its parent is hidden.
  object->SetActive(false);
  world().AddComponent<LifecycleProbe>(*object);
  auto child = world().CreateObject("B", object.get());
  world().AddComponent<LifecycleProbe>(*child);
  harness.RunFrames(2);
  EXPECT_TRUE(harness.TakeJournal().empty());

  object->SetActive(true);
  // The whole tree wakes before any part of it is enabled, so an OnEnable can count on the other
  // components shown with it being awake.
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"}));
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.Start", "B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, InstantiatedInactiveTemplateWakesOnlyWhenShown) {
  GameObject* object = world().Instantiate("Probe/Sleeping", nullptr);
  // An assert rather than an expect, because the pointer is used below.
  ASSERT_NE(object, nullptr);
  harness.RunFrames(1);
  EXPECT_TRUE(harness.TakeJournal().empty());
  object->SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"Sleeping.Awake", "Sleeping.OnEnable", "Sleeping.Start", "Sleeping.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButStartsAndUpdatesOnlyOnceEnabled) {
  auto object = world().CreateObject("A");
  object->SetActive(false);
  LifecycleProbe* probe = world().AddComponent<LifecycleProbe>(*object);
  // Awake depends on the object being active and not on the component being enabled, so showing A
  // wakes the probe, but OnEnable, Start and Update wait for SetEnabled(true).
  probe->SetEnabled(false);
  object->SetActive(true);
  harness.RunFrames(2);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.Awake"}));

  probe->SetEnabled(true);
  harness.RunFrames(1);
  probe->SetEnabled(false);
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.OnEnable", "A.Start", "A.Update", "A.OnDisable"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsAtTheNextFrame) {
  LifecycleProbe* spawner = MakeProbe("A");
  spawner->onUpdate = [this](LifecycleProbe& self) {
    // The probe raises updates before it calls onUpdate, so 1 means the first frame and only one B
    // is made. B wakes inside A's Update but gets neither Start nor Update until the next frame.
    if (self.updates == 1) MakeProbe("B");
  };
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable"}));
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, StartsQueuedByStartsRunInTheSamePass) {
  LifecycleProbe* spawner = MakeProbe("A");
  spawner->onStart = [this](LifecycleProbe&) {
    // B's action can be set after MakeProbe returns because Start is not called from there. A's
    // Start makes B and B's Start makes C, yet all three start before the first Update of the same
    // frame.
    MakeProbe("B")->onStart = [this](LifecycleProbe&) { MakeProbe("C"); };
  };
  harness.TakeJournal();
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"A.Start", "B.Awake", "B.OnEnable", "B.Start", "C.Awake", "C.OnEnable",
                     "C.Start", "A.Update", "B.Update", "C.Update"}));
}

TEST_F(LifecycleTest, ComponentHiddenBeforeItsFirstFrameStartsWhenShownAgain) {
  LifecycleProbe* probe = MakeProbe("A");
  // A was enabled and is now waiting for its Start. Two hidden frames must neither run that Start
  // nor lose it: it comes once, after the second OnEnable.
  probe->gameObject().SetActive(false);
  harness.RunFrames(2);
  probe->gameObject().SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(LifecycleTest, DestroyBeforeTheFirstFrameSkipsStartButStillReportsOnDestroy) {
  LifecycleProbe* probe = MakeProbe("A");
  // Destroyed while still waiting for Start: the frame skips Start and Update, but a component
  // that woke is still told of its end.
  world().Destroy(&probe->gameObject());
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentThatNeverWokeIsNotToldOfItsDestruction) {
  auto object = world().CreateObject("A");
  object->SetActive(false);
  world().AddComponent<LifecycleProbe>(*object);
  world().Destroy(object.get());
  harness.RunFrames(1);
  EXPECT_TRUE(harness.TakeJournal().empty());
}

TEST_F(LifecycleTest, AwakeThatHidesItsOwnObjectGetsNoEnableOrDisable) {
  // A panel that starts hidden: it wakes, hides itself, and is enabled only when shown.
  auto object = world().CreateObject("A");
  object->SetActive(false);
  LifecycleProbe* probe = world().AddComponent<LifecycleProbe>(*object);
  auto hideOnWake = world().CreateObject("B", object.get());
  LifecycleProbe* hider = world().AddComponent<LifecycleProbe>(*hideOnWake);
  // Awake cannot be hooked from outside; B hides itself on the journal line its Awake writes.
  harness.world.log().SetSink([this, hider](LogLevel, std::string_view text) {
    // The sink set here does the recording itself, so the comparisons below still see each line.
    harness.journal.emplace_back(text);
    // This runs in the middle of room-wide waking, after B's Awake and before the enabling pass. B
    // is no longer active when that pass comes, so it gets no OnEnable, and having never been
    // enabled it gets no OnDisable either.
    if (text == "B.Awake") hider->gameObject().SetActive(false);
  });
  object->SetActive(true);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"A.Awake", "B.Awake", "A.OnEnable"}));
  harness.RunFrames(1);
  EXPECT_EQ(probe->updates, 1);
  EXPECT_EQ(hider->updates, 0);
  // The late Start of B falls between the frames of A: B is enabled at once, then starts before
  // either of them updates.
  hider->gameObject().SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"A.Start", "A.Update", "B.OnEnable", "B.Start", "A.Update", "B.Update"}));
}

// Takes "Show" and writes "<object> <label> <call>", so that a handler that ran before its own
// Awake shows in the journal.
class Board : public Component {
 public:
  std::string label = "board";
  std::function<void(Board&)> onAwake;
  std::function<void(Board&)> onShow;
  static void Describe(TypeBuilder<Board>& b) { b.Handler("Show", &Board::Show); }
  void Awake() override {
    // Set before onAwake runs, so that a "Show" arriving during the component's own Awake is not
    // written as coming too early.
    awoke_ = true;
    Write("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Write("OnEnable"); }
  void Show() {
    Write(awoke_ ? "Show" : "Show before Awake");
    if (onShow) onShow(*this);
  }

 private:
  void Write(const std::string& call) {
    world().log().Info(gameObject().name() + " " + label + " " + call);
  }
  bool awoke_ = false;
};

TEST_F(LifecycleTest, MessageWakesAReceiverBuiltHiddenBeforeItsHandlerRuns) {
  harness.registry.Register<Board>("Board");
  auto object = world().CreateObject("Hint");
  object->SetActive(false);
  world().AddComponent<Board>(*object);
  world().AddComponent<LifecycleProbe>(*object);  // takes no "Show": it sleeps on
  // Send reaches an object that is hidden. Only the component with a handler for the message is
  // woken; the probe beside it stays asleep until the object is shown, and OnEnable waits for that
  // too.
  world().Send(object.get(), "Show");
  EXPECT_EQ(harness.TakeJournal(), (Journal{"Hint board Awake", "Hint board Show"}));
  world().Send(object.get(), "Show");
  EXPECT_EQ(harness.TakeJournal(), (Journal{"Hint board Show"}));
  // Shown later, it is enabled but does not wake again.
  object->SetActive(true);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"Hint.Awake", "Hint board OnEnable", "Hint.OnEnable"}));
}

TEST_F(LifecycleTest, ReceiverNotYetWokenBySomethingElseWakesBeforeItsHandler) {
  harness.registry.Register<Board>("Board");
  // A tree shown at once, where an earlier component's Awake sends to a later one.
  auto room = world().CreateObject("Room");
  room->SetActive(false);
  auto hint = world().CreateObject("Hint", room.get());
  auto safe = world().CreateObject("Safe", room.get());
  Board* sender = world().AddComponent<Board>(*hint);
  world().AddComponent<Board>(*safe);
  // The lambda refers to the local safe, which is sound because it runs inside the SetActive call
  // below. Hint wakes first and sends to Safe, whose turn has not come; the message wakes Safe
  // early, and the waking pass must then not wake it again.
  sender->onAwake = [&safe](Board& b) { b.world().Send(safe.get(), "Show"); };
  room->SetActive(true);
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"Hint board Awake", "Safe board Awake", "Safe board Show",
                     "Hint board OnEnable", "Safe board OnEnable"}));

  // A receiver added to a hidden object by an earlier handler of the same message.
  safe->SetActive(false);
  harness.TakeJournal();
  Board* first = safe->GetComponent<Board>();
  first->onShow = [](Board& b) {
    // One component means that nothing has been added yet, so a repeated "Show" would not add
    // another.
    if (b.gameObject().components().size() > 1) return;
    // The label is set after AddComponent returns, yet the Awake line already reads "added". That
    // works because the object is hidden: Awake is put off until the message being delivered
    // reaches the new component.
    b.world().AddComponent<Board>(b.gameObject())->label = "added";
  };
  world().Send(safe.get(), "Show");
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"Safe board Show", "Safe added Awake", "Safe added Show"}));
}

}  // namespace
}  // namespace engine::scene_test
