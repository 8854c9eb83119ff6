#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/SceneHarness.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui_test {
namespace {

class Receiver : public Component {
 public:
  static void Describe(TypeBuilder<Receiver>&) {}
};

TEST(UiDrawListTest, ShownGraphicsInDrawingOrderWithTheHigherSortOrderLast) {
  scene_test::SceneHarness harness("content/ui", Device{.screenWidth = 750, .screenHeight = 1334});
  harness.registry.Register<Receiver>("TapReceiver");
  ASSERT_TRUE(harness.world.LoadSceneAdditive("taps"));
  harness.world.FindByPath("Main/Off9")->GetComponent<Image>()->SetEnabled(false);

  std::vector<std::string> names;
  for (const UiDrawItem& item : BuildUiDrawList(harness.world))
    names.push_back(item.object->name());
  // Hidden objects, children of hidden objects and disabled graphics are left out; a parent
  // comes before its child; the canvas of sort order 1 comes last although it stands first.
  const std::vector<std::string> expected = {
      "Under1",        "Over1", "Under2",     "Blocker",    "Under3",  "Label",
      "Under4",        "Ghost", "Under5",     "Under6",     "Under7",  "Locked",
      "Parent8",       "Icon8", "Under9",     "Under10",    "Under11", "Sender",
      "CaptionedText", "Strip", "LateButton", "PopupButton"};
  EXPECT_EQ(names, expected);

  // The strip is clipped by the mask above it: it covers only where the mask does.
  for (const UiDrawItem& item : BuildUiDrawList(harness.world)) {
    if (item.object->name() != "Strip") continue;
    ASSERT_EQ(item.clips.size(), 1u);
    EXPECT_TRUE(item.Covers(item.clips[0].ToCanvas(item.clips[0].local.Center())));
    EXPECT_FALSE(item.Covers(item.frame.ToCanvas(item.frame.local.min)));
  }
}

}  // namespace
}  // namespace engine::ui_test
