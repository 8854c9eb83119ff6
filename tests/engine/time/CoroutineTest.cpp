/*
 * Checks the sequences that components run as coroutines: when waits end, how sequences await one
 * another, and what becomes of them when their component is destroyed, stopped or hidden. The
 * scripts at the top write notes to the world's log or store the frame numbers at which a wait
 * began and ended; the tests start them, play frames and compare. A sequence started from a test
 * begins between frames, one started through `onStart` begins within the first frame, and the
 * expected frame numbers depend on that difference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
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

  // A plain function pointer takes only lambdas without captures. The component comes in as an
  // argument, so a suspended sequence never refers back to a lambda object that may be gone.
  Co (*onStart)(Sequencer&) = nullptr;
  bool destroyFromInner = false;  // Inner destroys its own object after its wait
  bool open = false;              // what OpenLater waits for
  // In both fields -1 means not yet; the tests play frames until `resumed` is no longer negative.
  std::int64_t began = -1;
  std::int64_t resumed = -1;
};

// Notes when the frame of the sequence that holds it is freed.
class FreedNote {
 public:
  // Holds the world and not the component, so that the destructor can write its line without
  // touching a component that has already been destroyed.
  explicit FreedNote(World& world, std::string what = "sequence")
      : world_(world), what_(std::move(what)) {}
  ~FreedNote() { world_.log().Info(what_ + " freed"); }
  FreedNote(const FreedNote&) = delete;
  FreedNote& operator=(const FreedNote&) = delete;

 private:
  World& world_;
  std::string what_;
};

Co WaitScaled(Sequencer& self, float seconds) {
  // Runs as soon as the sequence is started, so this is the frame from which the wait counts.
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
  // The callback writes to a local of this sequence, so the sequence has to be alive when the
  // tween fires. The wait below sees to that, as it cannot end before the callback has run.
  self.world().tweens().Create().AppendInterval(0.05f).AppendCallback([&open] { open = true; });
  co_await WaitUntil{[&open] { return open; }};
  self.Note("four");
}

Co DestroyOwnObject(Sequencer& self) {
  FreedNote note(self.world());
  self.world().Destroy(&self.gameObject());
  // The component stays readable until the sequence yields.
  self.Note("after destroy");
  // The sequence is dropped at this wait, so the line after it must not appear in any journal.
  co_await WaitFrames{1};
  self.Note("never");
}

Co DestroyOwnObjectLater(Sequencer& self) {
  FreedNote note(self.world());
  // Puts the destruction into a resumed step. DestroyOwnObject does the same while the sequence is
  // still in its first run.
  co_await WaitSeconds{0.1f};
  self.world().Destroy(&self.gameObject());
  self.Note("after destroy");
  co_await WaitFrames{1};
  self.Note("never");
}

Co Forever(Sequencer& self) {
  FreedNote note(self.world());
  // Never ends by itself: it goes away when its component is destroyed or its sequences are
  // stopped.
  for (;;) {
    co_await WaitFrames{1};
    self.Note("tick");
  }
}

// A chain of sequences: Outer awaits Middle, which awaits Inner twice.
Co Inner(Sequencer& self) {
  FreedNote note(self.world(), "inner");
  self.Note("inner waits");
  co_await WaitSeconds{0.5f};
  // Destroys the owner of the whole chain from its innermost link, while Middle and Outer are
  // suspended above it.
  if (self.destroyFromInner) {
    self.world().Destroy(&self.gameObject());
    self.Note("inner after destroy");
  }
  self.Note("inner ends");
}

Co Middle(Sequencer& self) {
  FreedNote note(self.world(), "middle");
  co_await Inner(self);
  self.Note("middle between");
  co_await Inner(self);
  self.Note("middle ends");
}

Co Outer(Sequencer& self) {
  FreedNote note(self.world(), "outer");
  self.Note("outer begins");
  co_await Middle(self);
  self.Note("outer ends");
}

Co Instant(Sequencer& self) {
  self.Note("instant");
  // The `co_return` is what makes this a coroutine, as it has no wait.
  co_return;
}

Co InstantTwice(Sequencer& self) {
  co_await Instant(self);
  co_await Instant(self);
}

Co AwaitsInstantOnes(Sequencer& self) {
  self.Note("a");
  // Three forms of awaiting follow: a temporary, an empty Co with nothing to run, and a named one
  // that is moved in. None of them may cost a frame, so "b" is written in the same step as "a".
  co_await Instant(self);
  co_await Co{};
  Co named = InstantTwice(self);
  co_await std::move(named);
  self.Note("b");
  co_await WaitFrames{1};
  self.Note("c");
}

Co AwaitsScaled(Sequencer& self, float seconds) {
  co_await WaitScaled(self, seconds);
}

Co OpenLater(Sequencer& self) {
  self.began = self.Frame();
  // Reads the flag through the component each time it is tested, so a test can open it from
  // outside.
  co_await WaitUntil{[&self] { return self.open; }};
  self.resumed = self.Frame();
}

// Only conditions without a destructor make a wait, so no form of writing one can be destroyed
// twice by the compiler.
[[maybe_unused]] constexpr auto kCapturesThis = [](const Sequencer* s) {
  return [s] { return s->open; };
};
// The closure holds just a raw pointer, which needs no destructor, so it is accepted like the
// plain function pointer below.
static_assert(std::is_constructible_v<WaitUntil, decltype(kCapturesThis(nullptr))>);
static_assert(std::is_constructible_v<WaitUntil, bool (*)()>);
// A std::function has a destructor of its own, and so has the closure with a shared_ptr below, so
// both are refused.
static_assert(!std::is_constructible_v<WaitUntil, std::function<bool()>>);
static_assert(
    !std::is_constructible_v<WaitUntil, decltype([p = std::shared_ptr<bool>()] { return *p; })>);
static_assert(!std::is_constructible_v<WaitUntil, decltype([] { return std::string(); })>,
              "the condition must give a bool");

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
  // The end is rounded up to a whole frame: 0.51 s is 30.6 frames and wakes after 31, and 0.25 s
  // at double speed is 7.5 frames and wakes after 8. Half speed doubles a scaled wait to 60 frames
  // but leaves the real one at 30. A wait of zero still takes one frame. Starting after 6000
  // frames shows that a long-running clock does not shift the result.
  const WaitCase cases[] = {
      {0.5f, 1.0f, false, 0, 30},        {0.5f, 1.0f, false, 7, 30},  {0.5f, 1.0f, false, 6000, 30},
      {1.0f / 60.0f, 1.0f, false, 3, 1}, {0.51f, 1.0f, false, 0, 31}, {2.0f, 1.0f, false, 11, 120},
      {0.0f, 1.0f, false, 5, 1},         {0.5f, 0.5f, false, 0, 60},  {0.5f, 0.5f, true, 0, 30},
      {0.25f, 2.0f, false, 0, 8},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at scale " << c.timeScale
                                    << (c.real ? " real" : "") << " after " << c.framesBefore);
    // Each case gets a world of its own, so its clock starts at zero and its time scale touches no
    // other case.
    SceneHarness local;
    local.registry.Register<Sequencer>("Sequencer");
    local.world.timeScale = c.timeScale;
    Sequencer* s = local.world.AddComponent<Sequencer>(*local.world.CreateObject("S"));
    local.RunFrames(c.framesBefore);
    s->StartCoroutine(c.real ? WaitReal(*s, c.seconds) : WaitScaled(*s, c.seconds));
    // The limit makes a wait that never ends fail the check below instead of hanging the test.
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
  // Start runs in frame 1, so the wait of 0.5 s ends in frame 31. The zero wait and the tiny real
  // one are over at once by the clock, yet resume only in frame 2.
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
  // The 600 stopped frames count for nothing, so the full 0.1 s, or 6 frames, is still to be
  // waited.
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
  // The tween advances in frames 3, 4 and 5, which makes up its 0.05 s, so the condition is first
  // found true in frame 6.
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
  // The sequence is freed before OnDestroy is called. This is the order when the destruction comes
  // from outside the sequence.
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
  // Both scripts begin in Start, in frame 1. The second waits 0.1 s, or 6 frames, and so destroys
  // its object in frame 7.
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
    // A sequence cannot be freed while it is running, so here OnDestroy comes first. The sequence
    // then runs on to its next wait and is freed there.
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
  // The component's memory is still there because no frame has run since it was destroyed. A
  // missing "sequence freed" also shows that the body never reached its first local.
  s->StartCoroutine(Steps(*s));
  EXPECT_TRUE(harness.TakeJournal().empty());  // not even its first line ran
  EXPECT_EQ(world().coroutines().Count(), 0u);
}

TEST_F(CoroutineTest, AwaitedSequencesRunInPlaceAndTheAwaitingOneGoesOnInTheFrameTheyEnd) {
  Sequencer* s = MakeSequencer("S");
  s->StartCoroutine(Outer(*s));
  EXPECT_EQ(harness.TakeJournal(), (Journal{"S outer begins", "S inner waits"}));
  // The chain counts as one sequence, although three are nested at this point.
  EXPECT_EQ(world().coroutines().Count(), 1u);

  // A wait of 0.5 s is 30 frames, so the first 29 pass in silence. The second Inner counts from
  // frame 30 and ends in frame 60.
  harness.RunFrames(29);
  EXPECT_TRUE(harness.TakeJournal().empty());
  harness.RunFrames(1);  // 0.5 s: the second Inner starts in the frame the first one ends
  EXPECT_EQ(harness.TakeJournal(),
            (Journal{"S inner ends", "inner freed", "S middle between", "S inner waits"}));
  harness.RunFrames(29);
  EXPECT_TRUE(harness.TakeJournal().empty());
  harness.RunFrames(1);
  // Each awaited sequence is freed before the one awaiting it goes on, so the notes and the frees
  // alternate from the inside out.
  EXPECT_EQ(harness.TakeJournal(), (Journal{"S inner ends", "inner freed", "S middle ends",
                                            "middle freed", "S outer ends", "outer freed"}));
  EXPECT_EQ(world().coroutines().Count(), 0u);
}

TEST_F(CoroutineTest, AwaitingSequencesThatEndAtOnceCostsNoFrame) {
  Sequencer* s = MakeSequencer("S");
  s->StartCoroutine(AwaitsInstantOnes(*s));
  // One "instant" comes from the direct await and two from InstantTwice; the empty Co adds no
  // line.
  EXPECT_EQ(harness.TakeJournal(), (Journal{"S a", "S instant", "S instant", "S instant", "S b"}));
  harness.RunFrames(1);
  EXPECT_EQ(harness.TakeJournal(), (Journal{"S c"}));
  EXPECT_EQ(world().coroutines().Count(), 0u);
}

TEST_F(CoroutineTest, StoppingTheOwnerFreesTheWholeChainInnermostFirst) {
  struct Case {
    const char* name;
    void (*stop)(Sequencer&);  // null: Inner destroys its own object after its wait
    Journal freed;
  };
  const Case cases[] = {
      {"object destroyed",
       [](Sequencer& s) { s.world().Destroy(&s.gameObject()); },
       {"inner freed", "middle freed", "outer freed", "S OnDestroy"}},
      {"sequences stopped",
       [](Sequencer& s) { s.StopAllCoroutines(); },
       {"inner freed", "middle freed", "outer freed"}},
      // The awaited sequence finishes its step; the ones awaiting it do not go on.
      {"destroyed by the awaited sequence",
       nullptr,
       {"S OnDestroy", "S inner after destroy", "S inner ends", "inner freed", "middle freed",
        "outer freed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness local;
    local.registry.Register<Sequencer>("Sequencer");
    Sequencer* s = local.world.AddComponent<Sequencer>(*local.world.CreateObject("S"));
    s->destroyFromInner = c.stop == nullptr;
    s->StartCoroutine(Outer(*s));
    // Stops in the middle of the first Inner's 30 frame wait. The 20 frames in the last case below
    // then reach just the frame in which Inner wakes and destroys its object.
    local.RunFrames(10);
    local.TakeJournal();
    if (c.stop)
      c.stop(*s);
    else
      local.RunFrames(20);
    EXPECT_EQ(local.TakeJournal(), c.freed);
    // Long enough for a second Inner to wait and finish, had any part of the chain gone on.
    local.RunFrames(60);
    EXPECT_TRUE(local.TakeJournal().empty());
    EXPECT_EQ(local.world.coroutines().Count(), 0u);
  }
}

TEST_F(CoroutineTest, SequencesOfAHiddenOrDisabledComponentAreHeldAndGoOnWhereTheyWere) {
  struct Wait {
    const char* name;
    Co (*script)(Sequencer&);
    int wakes;  // frames from the start to the resume, with 20 of them held
  };
  // Each wait runs 10 frames, is held for 20 and then needs the rest. For 0.5 s or 30 frames that
  // is 10 + 20 + 20 = 50. Real time is held as well, and so is a wait inside an awaited sequence.
  const Wait waits[] = {
      {"0.5 s", [](Sequencer& s) { return WaitScaled(s, 0.5f); }, 30 + 20},
      {"0.5 s real", [](Sequencer& s) { return WaitReal(s, 0.5f); }, 30 + 20},
      {"0.5 s awaited", [](Sequencer& s) { return AwaitsScaled(s, 0.5f); }, 30 + 20},
      {"30 frames",
       [](Sequencer& s) -> Co {
         s.began = s.Frame();
         co_await WaitFrames{30};
         s.resumed = s.Frame();
       },
       30 + 20},
      // The condition holds from the moment the component is hidden, but is not tested until
      // it is shown again.
      {"condition", OpenLater, 10 + 20 + 1},
  };
  struct Hide {
    const char* name;
    void (*set)(Sequencer&, bool shown);
  };
  // Hiding the object, hiding its parent and disabling the component must all hold a sequence in
  // the same way, so each wait is tried with each of them.
  const Hide hides[] = {
      {"object", [](Sequencer& s, bool shown) { s.gameObject().SetActive(shown); }},
      {"parent", [](Sequencer& s, bool shown) { s.gameObject().parent()->SetActive(shown); }},
      {"component", [](Sequencer& s, bool shown) { s.SetEnabled(shown); }},
  };
  for (const Wait& w : waits) {
    for (const Hide& h : hides) {
      SCOPED_TRACE(testing::Message() << w.name << ", " << h.name << " hidden");
      SceneHarness local;
      local.registry.Register<Sequencer>("Sequencer");
      GameObject* parent = local.world.CreateObject("P").get();
      Sequencer* s = local.world.AddComponent<Sequencer>(*local.world.CreateObject("S", parent));
      local.RunFrames(3);
      s->StartCoroutine(w.script(*s));
      local.RunFrames(10);
      h.set(*s, false);
      // Matters only to OpenLater; the other waits never read the flag.
      s->open = true;
      local.RunFrames(20);
      EXPECT_EQ(s->resumed, -1);
      h.set(*s, true);
      // The limit ends the loop if the sequence was lost while held; `resumed` is then still -1
      // and the check fails.
      for (int i = 0; i < 100 && s->resumed < 0; ++i) local.RunFrames(1);
      EXPECT_EQ(s->resumed - s->began, w.wakes);
    }
  }
}

}  // namespace
}  // namespace engine::scene_test
