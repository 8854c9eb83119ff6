/*
 * Checks a tap made in two steps, Press with the pixel where the finger lands and Release with the
 * pixel where it lifts, on the buttons of the "taps" scene. The gesture remembers the pressed
 * button between the two calls, so a Release counts only after a Press of its own. Handlers on the
 * buttons write journal lines; a test drains the journal, drives the gesture and compares what was
 * written since.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/SceneHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapGesture.h"

namespace engine::ui_test {
namespace {

class Receiver : public Component {
 public:
  // A button sends its message as a string, so the method has to be bound to that name for the tap
  // to reach it.
  static void Describe(TypeBuilder<Receiver>& b) { b.Handler("OnTap", &Receiver::OnTap); }
  void OnTap() { world().log().Info(gameObject().name() + " tapped"); }
};

// Writes what the finger does on its button to the journal.
class HeldLook : public Component, public PointerHandler {
 public:
  // Nothing to bind: the two callbacks come through the PointerHandler interface, not by message
  // name.
  static void Describe(TypeBuilder<HeldLook>&) {}
  void OnPointerDown() override { world().log().Info(gameObject().name() + " down"); }
  void OnPointerUp() override { world().log().Info(gameObject().name() + " up"); }
};

class TapGestureTest : public ::testing::Test {
 protected:
  TapGestureTest() : harness("content/ui", Device{.screenWidth = 750, .screenHeight = 1334}) {
    // Registered before the load, so that the scene can name the receiver as "TapReceiver".
    harness.registry.Register<Receiver>("TapReceiver");
    harness.registry.Register<HeldLook>("HeldLook");
    EXPECT_TRUE(harness.world.LoadSceneAdditive("taps"));
  }
  // Canvas units count from the centre with y upwards, pixels from the top left with y downwards:
  // (-340, 400) becomes (35, 267).
  static glm::vec2 Pixel(float x, float y) { return {375.0f + x, 667.0f - y}; }

  scene_test::SceneHarness harness;
  TapGesture gesture;
};

TEST_F(TapGestureTest, ATapIsAPressAndAReleaseOnTheSameButton) {
  struct Case {
    const char* what;
    glm::vec2 down, up;
    const char* tapped;  // "" for none
  };
  const Case cases[] = {
      {"down and up on a button", Pixel(-340, 400), Pixel(-345, 410), "Under1"},
      {"down and up on a child of the button", Pixel(300, 0), Pixel(302, 2), "Parent8"},
      {"slid off onto another button", Pixel(-340, 400), Pixel(-260, 400), ""},
      {"slid off onto nothing", Pixel(-340, 400), Pixel(0, 600), ""},
      {"slid onto a button from nothing", Pixel(0, 600), Pixel(-340, 400), ""},
      {"on a blocked button", Pixel(-100, 400), Pixel(-100, 400), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops what came before, so the comparison sees the lines of this case alone.
    harness.TakeJournal();
    gesture.Press(harness.world, c.down);
    const TapResult r = gesture.Release(harness.world, c.up);
    EXPECT_EQ(r.pressed, *c.tapped != '\0');
    EXPECT_EQ(harness.TakeJournal(),
              *c.tapped ? std::vector<std::string>{std::string(c.tapped) + " tapped"}
                        : std::vector<std::string>{});
  }
}

TEST_F(TapGestureTest, NothingWithoutAPressOrWhenTheButtonWentAway) {
  // A gesture that has seen no press reports none, even with the release over a button.
  EXPECT_FALSE(gesture.Release(harness.world, Pixel(-340, 400)).pressed);

  gesture.Press(harness.world, Pixel(-340, 400));
  EXPECT_TRUE(gesture.Release(harness.world, Pixel(-340, 400)).pressed);
  EXPECT_FALSE(gesture.Release(harness.world, Pixel(-340, 400)).pressed);  // one release, one tap

  // Hidden between press and release: the release finds what lies below instead.
  gesture.Press(harness.world, Pixel(-260, 400));
  harness.world.FindByPath("Main/Over1")->SetActive(false);
  harness.TakeJournal();
  EXPECT_FALSE(gesture.Release(harness.world, Pixel(-260, 400)).pressed);
  EXPECT_TRUE(harness.TakeJournal().empty());
}

TEST_F(TapGestureTest, TheButtonLooksHeldFromThePressToTheReleaseWhereverItEnds) {
  // Under1 gets the look only in this test, so the journals of the others hold no down or up
  // lines.
  harness.world.AddComponent<HeldLook>(*harness.world.FindByPath("Main/Under1"));
  harness.TakeJournal();
  gesture.Press(harness.world, Pixel(-340, 400));
  EXPECT_EQ(harness.TakeJournal(), std::vector<std::string>{"Under1 down"});
  gesture.Release(harness.world, Pixel(0, 600));  // slid off: lifted, not tapped
  EXPECT_EQ(harness.TakeJournal(), std::vector<std::string>{"Under1 up"});

  gesture.Press(harness.world, Pixel(-340, 400));
  gesture.Release(harness.world, Pixel(-340, 400));
  // The order is part of the check: the button is lifted before its tap message goes out.
  EXPECT_EQ(harness.TakeJournal(),
            (std::vector<std::string>{"Under1 down", "Under1 up", "Under1 tapped"}));
}

}  // namespace
}  // namespace engine::ui_test
