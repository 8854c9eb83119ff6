/*
 * Checks which object a tap at one pixel lands on, which button takes it and which object gets the
 * message. TapAt gives the graphic hit, the button found for it and whether it was pressed, while
 * the journal shows where "OnTap" arrived; HitTest gives the hit without tapping. The table test
 * asks about the scene as the fixture sets it up, and the second test changes objects between
 * calls and expects the very next call to see it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/SceneHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine::ui_test {
namespace {

using scene_test::SceneHarness;

// Writes "<object> tapped" to the journal when a button sends it "OnTap".
class TapReceiver : public Component {
 public:
  static void Describe(TypeBuilder<TapReceiver>& b) { b.Handler("OnTap", &TapReceiver::OnTap); }
  void OnTap() { world().log().Info(gameObject().name() + " tapped"); }
};

class TapTest : public ::testing::Test {
 protected:
  TapTest() : harness("content/ui", Device{.screenWidth = 750, .screenHeight = 1334}) {
    harness.registry.Register<TapReceiver>("TapReceiver");
    EXPECT_TRUE(world().LoadSceneAdditive("taps"));
    // A content fault would otherwise surface later as a puzzling miss, so the load must report no
    // problems at all.
    EXPECT_TRUE(harness.problems.empty());
    // Only the image component is switched off and the object stays active, which is what lets the
    // table tell a disabled graphic from a hidden object: Under9 is hit in its place.
    world().FindByPath("Main/Off9")->GetComponent<Image>()->SetEnabled(false);
  }
  World& world() { return harness.world; }
  // The screen pixel of a point on the 750 x 1334 canvases, which map one unit to a pixel.
  static glm::vec2 Pixel(float x, float y) { return {375.0f + x, 667.0f - y}; }

  SceneHarness harness;
};

// The three names can differ: Blocker is hit but has no button, Locked is a button that gets no
// press, and Sender's message arrives at Receiver.
struct TapCase {
  const char* what;
  glm::vec2 pixel;
  const char* hit;     // name of the hit object, "" for none
  const char* button;  // name of the button that takes the tap, "" for none
  const char* tapped;  // the receiver that got the message, "" for none
};

TEST_F(TapTest, TapGoesToTheTopMostShownGraphicAndItsButton) {
  // The last two rows give raw pixels, since x = -5 and y = 1400 fall outside the 750 x 1334
  // screen. Pixel(0, 600) is (375, 67), on the screen but over no graphic.
  const TapCase cases[] = {
      {"later sibling on top", Pixel(-260, 400), "Over1", "Over1", "Over1"},
      {"earlier sibling where nothing covers it", Pixel(-340, 400), "Under1", "Under1", "Under1"},
      {"plain image blocks the button below", Pixel(-100, 400), "Blocker", "", ""},
      {"text is not a target by default", Pixel(100, 400), "Under3", "Under3", "Under3"},
      {"text made a target blocks", Pixel(0, -600), "CaptionedText", "", ""},
      {"image that is no target lets taps through", Pixel(300, 400), "Under4", "Under4", "Under4"},
      {"hidden button is never hit", Pixel(-300, 0), "Under5", "Under5", "Under5"},
      {"child of a hidden object is never hit", Pixel(-100, 0), "Under6", "Under6", "Under6"},
      {"button that is not interactable is not pressed", Pixel(100, 0), "Locked", "Locked", ""},
      {"child graphic passes the tap to its button", Pixel(300, 0), "Icon8", "Parent8", "Parent8"},
      {"button around its child", Pixel(340, 0), "Parent8", "Parent8", "Parent8"},
      {"disabled image is never hit", Pixel(-300, -400), "Under9", "Under9", "Under9"},
      {"higher sort order on top, though first", Pixel(-100, -400), "PopupButton", "PopupButton",
       "PopupButton"},
      {"same sort order: the later canvas on top", Pixel(100, -400), "LateButton", "LateButton",
       "LateButton"},
      {"button delivering to its target", Pixel(300, -400), "Sender", "Sender", "Receiver"},
      {"edge of a button counts", Pixel(-350, -450), "Under9", "Under9", "Under9"},
      {"inside a mask", Pixel(90, 200), "Strip", "Strip", "Strip"},
      {"outside a mask, on what it clips", Pixel(200, 200), "", "", ""},
      {"empty part of the canvas", Pixel(0, 600), "", "", ""},
      {"outside the screen", glm::vec2(-5, 100), "", "", ""},
      {"below the screen", glm::vec2(100, 1400), "", "", ""},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    harness.TakeJournal();
    const TapResult result = TapAt(world(), c.pixel);
    // Hit and button may each be null, and null reads as the "" of the table.
    EXPECT_EQ(result.hit ? result.hit->name() : "", c.hit);
    EXPECT_EQ(result.button ? result.button->gameObject().name() : "", c.button);
    EXPECT_EQ(result.pressed, *c.tapped != '\0');
    // Comparing the whole journal also catches a second message or one sent to the wrong object.
    EXPECT_EQ(harness.TakeJournal(),
              *c.tapped ? std::vector<std::string>{std::string(c.tapped) + " tapped"}
                        : std::vector<std::string>{});
  }
}

TEST_F(TapTest, ShowingHidingAndDestroyingChangeWhatATapFinds) {
  const glm::vec2 pixel = Pixel(-300, 0);
  GameObject* hiddenTop = world().FindByPath("Main/HiddenTop");
  // While hidden, this object left the pixel to Under5, as the table shows; once active it covers
  // it.
  hiddenTop->SetActive(true);
  EXPECT_EQ(HitTest(world(), pixel).hit, hiddenTop);
  // No frame runs before the next hit test, so the object must be out of the search at once. The
  // pointer is not used after this.
  world().Destroy(hiddenTop);
  EXPECT_EQ(HitTest(world(), pixel).hit, world().FindByPath("Main/Under5"));

  // PopupButton, the table's answer at this pixel, disappears along with its hidden parent, and
  // Under10 below it is found.
  world().FindByPath("Popup")->SetActive(false);
  EXPECT_EQ(HitTest(world(), Pixel(-100, -400)).hit, world().FindByPath("Main/Under10"));
  // Under10 stays visible and only its Button component is off. The tap then reports no button,
  // unlike Locked, which is reported but not pressed.
  world().FindByPath("Main/Under10")->GetComponent<Button>()->SetEnabled(false);
  const TapResult noButton = TapAt(world(), Pixel(-100, -400));
  EXPECT_EQ(noButton.button, nullptr);
  EXPECT_FALSE(noButton.pressed);
}

}  // namespace
}  // namespace engine::ui_test
