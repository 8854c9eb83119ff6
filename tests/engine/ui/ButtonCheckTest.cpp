#include "engine/ui/ButtonCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../scene/SceneHarness.h"
#include "engine/app/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui_test {
namespace {

// Takes a tap ("OnOpen"), a message with a whole number ("SetCount") and one with a float
// ("SetLevel"), as a slider delivers.
class TapTarget : public Component {
 public:
  static void Describe(TypeBuilder<TapTarget>& b) {
    b.Handler("OnOpen", &TapTarget::OnOpen)
        .Handler("SetCount", &TapTarget::SetCount)
        .Handler("SetLevel", &TapTarget::SetLevel);
  }
  void OnOpen() {}
  void SetCount(int) {}
  void SetLevel(float) {}
};

// A button fault is reported once, under the file that writes the button: a template's own
// fault is not repeated for the files that include the template unchanged, while a file that
// changes an included button's handler answers for it.
TEST(ButtonCheck, ReportsEveryButtonWhoseTargetDoesNotTakeItsTap) {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  registry.Register<TapTarget>("TapTarget");
  ContentLibrary content(scene_test::FixtureContent("content/buttons"));
  RegisterEngineContentChecks(content);
  std::vector<std::string> lines;
  for (const ContentError& e : content.Check(registry)) lines.push_back(e.ToString());
  std::sort(lines.begin(), lines.end());
  const std::vector<std::string> expected = {
      "buttons/scenes/hall.json: Balance: Slider.m_Handler: \"SetCount\" on \"Hall/Door\" does "
      "not take the slider's value, a float",
      "buttons/scenes/hall.json: Fader: Slider.m_Handler: no component on \"Hall/Door\" handles "
      "\"OnSlide\"",
      "buttons/scenes/hall.json: Lamp: Button.m_Handler: no component on \"Hall\" handles "
      "\"OnOpen\"",
      "buttons/templates/Door.json: Door/BadKnob: Button.m_Handler: no component on its own "
      "object handles \"Nope\"",
      "buttons/templates/Door.json: Door/Bell: Button.m_Handler: no component on its own object "
      "handles \"OnOpen\"",
      "buttons/templates/Door.json: Door/Dial: Button.m_Handler: \"SetCount\" on \"Door\" takes "
      "an argument, which a tap does not carry",
      "buttons/templates/Latch.json: Latch/Knob: Button.m_Handler: no component on \"Latch\" "
      "handles \"OnOpne\"",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace engine::ui_test
