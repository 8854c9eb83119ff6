/*
 * Steps an Animator through simulated frames and checks which state it is in, how far its clip has
 * run and which end messages it sends. The fixture fills in states and transitions before it wakes
 * the component, and a trace sink on the world turns messages into strings such as "EndIdle@120",
 * so one list shows both order and timing. Tests change state with Play or SetTrigger and then run
 * frames, as clip time moves with the world's clock. The codec test needs no world: it feeds
 * tables to the readers and looks for the right error text.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/scene/SceneHarness.h"

namespace engine {
namespace {

using scene_test::kFrame;
using scene_test::SceneHarness;

// A bird-like controller: an idle clip that loops and calls back at each end, a pecking clip
// that calls back and returns to idle, a landing that holds its last pose.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    auto object = harness.world.CreateObject("Bird");
    animator = harness.world.AddComponent<Animator>(*object);
    animator->m_States = {{"idle", 2.0f, true, "", "EndIdle"},
                          {"tutuku", 1.0f, false, "idle", "EndTutuku"},
                          {"land", 0.5f, false, "", ""},
                          {"fly", 0.5f, true, "", ""}};
    // Trigger, state it is taken from, state it leads to. An empty middle entry matches any state,
    // so "chakuti" works from "fly" while "tutuku" has to wait for "land".
    animator->m_Transitions = {{"tutuku", "land", "tutuku"}, {"chakuti", "", "land"}};
    animator->Awake();
    harness.world.SetTraceSink([this](const MessageTrace& t) {
      calls.push_back(std::string(t.message) + "@" + std::to_string(FrameOf(t.time)));
    });
  }
  // Rounds instead of truncating: a time summed from many steps may lie just below a whole frame
  // and would otherwise count as the one before.
  static long FrameOf(double time) { return std::lround(time / kFrame); }
  long Frame() const { return FrameOf(harness.world.time()); }

  SceneHarness harness;
  Animator* animator = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AnimatorTest, ALoopingClipCallsBackAtEveryEndOnTheSimulatedClock) {
  EXPECT_EQ(animator->currentState(), "idle");
  // 119 frames are 1.983 s of the 2 s clip, so no end yet; frame 120 reaches it.
  harness.RunFrames(119);
  EXPECT_TRUE(calls.empty());
  harness.RunFrames(1);
  harness.RunFrames(120);
  EXPECT_EQ(calls, (std::vector<std::string>{"EndIdle@120", "EndIdle@240"}));
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatTakesItAndTheClipEndMovesOn) {
  animator->Play("fly");
  animator->SetTrigger("tutuku");  // not from "fly": kept for later
  EXPECT_EQ(animator->currentState(), "fly");
  harness.RunFrames(10);
  animator->SetTrigger("chakuti");  // from any state
  EXPECT_EQ(animator->currentState(), "land");
  const long landed = Frame();
  harness.RunFrames(1);
  // The kept trigger leads on from the landing at once, and the pecking clip ends 1 s later.
  EXPECT_EQ(animator->currentState(), "tutuku");
  // With the landing at frame 10, pecking starts at frame 11 and its 60 frames end at 71, hence
  // landed + 61.
  harness.RunFrames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"EndTutuku@" + std::to_string(landed + 61)}));
  EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(AnimatorTest, AClipWithoutLoopOrNextHoldsItsEndAndPlayForgetsTriggers) {
  animator->Play("land");
  // Two seconds, four times the clip's length: the time stays at the end instead of growing or
  // wrapping.
  harness.RunFrames(120);
  EXPECT_EQ(animator->currentState(), "land");
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
  animator->SetTrigger("nothing takes this");
  animator->Play("fly");
  animator->Play("no such state");
  EXPECT_EQ(animator->currentState(), "fly");
  // Played in this frame: the clip starts with the next one.
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
  harness.RunFrames(1);
  EXPECT_NEAR(animator->stateTime(), kFrame, 1e-6f);
}

TEST(AnimatorCodec, StatesAndTransitionsAreReadStrictly) {
  auto table = [](Data::Table t) { return Data::MakeTable(std::move(t)); };
  AnimationState state;
  std::string error;
  EXPECT_TRUE(FieldCodec<AnimationState>::Read(table({{"name", Data::String("idle")},
                                                      {"length", Data::Number(1.5)},
                                                      {"loop", Data::Bool(true)},
                                                      {"endMessage", Data::String("EndIdle")}}),
                                               state, error));
  EXPECT_EQ(state.name, "idle");
  EXPECT_FLOAT_EQ(state.length, 1.5f);
  EXPECT_EQ(state.endMessage, "EndIdle");
  const struct {
    Data data;
    const char* error;
  } bad[] = {
      {table({{"length", Data::Number(1)}}), "needs a \"name\""},
      {table({{"name", Data::String("a")}, {"length", Data::Integer(0)}}), "length above 0"},
      {table({{"name", Data::String("a")}, {"lenght", Data::Integer(1)}}),
       "unknown key \"lenght\""},
      {table({{"name", Data::Integer(3)}}), "expected a string"},
      {Data::String("idle"), "as a table"},
  };
  for (const auto& b : bad) {
    // Cleared for each row, so that a message left by the row before cannot satisfy the search.
    error.clear();
    EXPECT_FALSE(FieldCodec<AnimationState>::Read(b.data, state, error));
    EXPECT_NE(error.find(b.error), std::string::npos) << error;
  }
  AnimationTransition transition;
  EXPECT_FALSE(FieldCodec<AnimationTransition>::Read(table({{"trigger", Data::String("open")}}),
                                                     transition, error));
  EXPECT_NE(error.find("\"to\""), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
