#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../scene/SceneHarness.h"
#include "engine/time/Coroutine.h"

namespace engine::scene_test {
namespace {

using Journal = std::vector<std::string>;

// Runs the sequences of a test and writes what they do to the world's log.
class Sequencer : public Component {
 public:
  static void Describe(TypeBuilder<Sequencer>&) {}
  void Start() override {
    if (onStart) StartCoroutine(onStart(*this));
  }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { world().log().Info(gameObject().name() + " " + what); }
  std::int64_t Frame() const { return world().clock().frame; }

  Co (*onStart)(Sequencer&) = nullptr;
  std::int64_t began = -1;
  std::int64_t resumed = -1;
};

// Notes when the frame of the sequence that holds it is freed.
class FreedNote {
 public:
  explicit FreedNote(World& world) : world_(world) {}
  ~FreedNote() { world_.log().Info("sequence freed"); }
  FreedNote(const FreedNote&) = delete;
  FreedNote& operator=(const FreedNote&) = delete;

 private:
  World& world_;
};

Co WaitScaled(Sequencer& self, float seconds) {
  self.began = self.Frame();
  co_await WaitSeconds{seconds};
  self.resumed = self.Frame();
}

Co WaitReal(Sequencer& self, float seconds) {
  self.began = self.Frame();
  co_await WaitRealSeconds{seconds};
  self.resumed = self.Frame();
}

Co Steps(Sequencer& self) {
  FreedNote note(self.world());
  self.Note("one");
  co_await WaitFrames{1};
  self.Note("two");
  co_await WaitFrames{2};
  self.Note("three");
  bool open = false;
  self.world().tweens().Create().AppendInterval(0.05f).AppendCallback([&open] { open = true; });
  co_await WaitUntil{[&open] { return open; }};
  self.Note("four");
}

Co DestroyOwnObject(Sequencer& self) {
  FreedNote note(self.world());
  self.world().Destroy(&self.gameObject());
  // The component stays readable until the sequence yields.
  self.Note("after destroy");
  co_await WaitFrames{1};
  self.Note("never");
}

Co DestroyOwnObjectLater(Sequencer& self) {
  FreedNote note(self.world());
  co_await WaitSeconds{0.1f};
  self.world().Destroy(&self.gameObject());
  self.Note("after destroy");
  co_await WaitFrames{1};
  self.Note("never");
}

Co Forever(Sequencer& self) {
  FreedNote note(self.world());
  for (;;) {
    co_await WaitFrames{1};
    self.Note("tick");
  }
}

class CoroutineTest : public ::testing::Test {
 protected:
  CoroutineTest() { harness.registry.Register<Sequencer>("Sequencer"); }
  Sequencer* MakeSequencer(const std::string& name) {
    return world().AddComponent<Sequencer>(*world().CreateObject(name));
  }
  World& world() { return harness.world; }

  SceneHarness harness;
};

struct WaitCase {
  float seconds;
  float timeScale;
  bool real;
  int framesBefore;  // frames played before the wait begins
  int framesToWake;  // frames from the one the wait began in to the one it resumes in
};

TEST_F(CoroutineTest, WaitResumesOnTheFirstFrameAtOrPastItsEnd) {
  const WaitCase cases[] = {
      {0.5f, 1.0f, false, 0, 30},        {0.5f, 1.0f, false, 7, 30},  {0.5f, 1.0f, false, 6000, 30},
      {1.0f / 60.0f, 1.0f, false, 3, 1}, {0.51f, 1.0f, false, 0, 31}, {2.0f, 1.0f, false, 11, 120},
      {0.0f, 1.0f, false, 5, 1},         {0.5f, 0.5f, false, 0, 60},  {0.5f, 0.5f, true, 0, 30},
      {0.25f, 2.0f, false, 0, 8},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at scale " << c.timeScale
                                    << (c.real ? " real" : "") << " after " << c.framesBefore);
    SceneHarness local;
    local.registry.Register<Sequencer>("Sequencer");
    local.world.timeScale = c.timeScale;
    Sequencer* s = local.world.AddComponent<Sequencer>(*local.world.CreateObject("S"));
    local.RunFrames(c.framesBefore);
    s->StartCoroutine(c.real ? WaitReal(*s, c.seconds) : WaitScaled(*s, c.seconds));
    for (int i = 0; i < c.framesToWake * 2 + 2 && s->resumed < 0; ++i) local.RunFrames(1);
    EXPECT_EQ(s->resumed - s->began, c.framesToWake);
  }
}

TEST_F(CoroutineTest, WaitBegunDuringAFrameCountsFromThatFrameAndNeverEndsInIt) {
  Sequencer* half = MakeSequencer("Half");
  half->onStart = [](Sequencer& self) { return WaitScaled(self, 0.5f); };
  Sequencer* zero = MakeSequencer("Zero");
  zero->onStart = [](Sequencer& self) { return WaitScaled(self, 0.0f); };
  Sequencer* real = MakeSequencer("Real");
  real->onStart = [](Sequencer& self) { return WaitReal(self, 0.00001f); };
  harness.RunFrames(40);
  EXPECT_EQ(half->began, 1);
  EXPECT_EQ(half->resumed, 31);
  EXPECT_EQ(zero->resumed, 2);
  EXPECT_EQ(real->resumed, 2);
}

TEST_F(CoroutineTest, ScaledWaitsStandStillWhileTimeIsStopped) {
  Sequencer* s = MakeSequencer("S");
  world().timeScale = 0.0f;
  s->StartCoroutine(WaitScaled(*s, 0.1f));
  harness.RunFrames(600);
  EXPECT_EQ(s->resumed, -1);
  world().timeScale = 1.0f;
  harness.RunFrames(6);
  EXPECT_EQ(s->resumed, 606);
}

TEST_F(CoroutineTest, SequenceRunsAtOnceToItsFirstWaitAndThenOncePerFrame) {
  Sequencer* s = MakeSequencer("S");
  s->StartCoroutine(Steps(*s));
  EXPECT_EQ(harness.TakeJournal(), (Journal{"S one"}));
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"S two"}));
  harness.RunFrames(1);
  EXPECT_TRUE(harness.TakeJournal().empty());
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"S three"}));
  // The interval of 0.05 s ends in the tweens of frame 5, after that frame's sequences ran.
  harness.RunFrames(2);
  EXPECT_TRUE(harness.TakeJournal().empty());
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"S four", "sequence freed"}));
  EXPECT_EQ(world().coroutines().Count(), 0u);
}

TEST_F(CoroutineTest, SequenceEndsWithItsComponent) {
  Sequencer* doomed = MakeSequencer("Doomed");
  Sequencer* other = MakeSequencer("Other");
  doomed->StartCoroutine(Forever(*doomed));
  other->StartCoroutine(Forever(*other));
  harness.RunFrames(1);
  harness.TakeJournal();

  world().Destroy(&doomed->gameObject());
  EXPECT_EQ(harness.TakeJournal(), (Journal{"sequence freed", "Doomed OnDestroy"}));
  harness.RunFrames(2);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"Other tick", "Other tick"}));

  other->StopAllCoroutines();
  EXPECT_EQ(harness.TakeJournal(), (Journal{"sequence freed"}));
  harness.RunFrames(1);
  EXPECT_TRUE(harness.TakeJournal().empty());
  EXPECT_EQ(world().coroutines().Count(), 0u);
}

TEST_F(CoroutineTest, SequenceMayDestroyItsOwnComponentFromInside) {
  struct Case {
    const char* name;
    Co (*script)(Sequencer&);
    int frames;
  };
  const Case cases[] = {
      {"while it first runs, from Start", DestroyOwnObject, 1},
      {"after a wait, from the runner", DestroyOwnObjectLater, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness local;
    local.registry.Register<Sequencer>("Sequencer");
    Sequencer* s = local.world.AddComponent<Sequencer>(*local.world.CreateObject("S"));
    s->onStart = c.script;
    local.RunFrames(c.frames);
    EXPECT_EQ(local.TakeJournal(), (Journal{"S OnDestroy", "S after destroy", "sequence freed"}));
    local.RunFrames(3);
    EXPECT_TRUE(local.TakeJournal().empty());
    EXPECT_EQ(local.world.coroutines().Count(), 0u);
    EXPECT_TRUE(local.world.roots().empty());
  }
}

TEST_F(CoroutineTest, DestroyedComponentCannotStartSequences) {
  Sequencer* s = MakeSequencer("S");
  world().Destroy(&s->gameObject());
  harness.TakeJournal();
  s->StartCoroutine(Steps(*s));
  EXPECT_TRUE(harness.TakeJournal().empty());  // not even its first line ran
  EXPECT_EQ(world().coroutines().Count(), 0u);
}

}  // namespace
}  // namespace engine::scene_test
