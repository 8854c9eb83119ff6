/*
 * Checks what the shape of the screen changes: the aspect flags, the scaling of the canvases, the
 * positions of the layout and the camera's field of view. The first suite launches the whole game
 * once per test and shape and compares it with a row of expected values. The second calls
 * GetAspect directly with sizes on and next to its bounds, without a game. Both cover portrait and
 * landscape, because a shape and its turned twin must give the same result.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "engine/ui/Canvas.h"
#include "game/core/GetAspect.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

// Which set of positions a shape gets. Tablet and Tall each override some of the Standard ones,
// and no object in the layout test is moved by both.
enum class Layout { Standard, Tablet, Tall };

struct Shape {
  int width;
  int height;
  bool aspect34;
  bool aspect919;
  bool aspect12;
  engine::ScreenMatchMode mode;
  float match;  // for MatchWidthOrHeight
  // Expected on screen 100, where SetUp ends; GoTo then leads to another screen with its own
  // values.
  float fovAt100;
  Layout layout;
};

void PrintTo(const Shape& s, std::ostream* out) {
  *out << s.width << "x" << s.height;
}

// Starts the game at the size of the parameter and goes into play itself, since this SetUp
// replaces the inherited one.
class ScreenShape : public test::InPlay, public ::testing::WithParamInterface<Shape> {
 protected:
  ScreenShape()
      : InPlay(test::DriverOptions{.screenWidth = GetParam().width,
                                   .screenHeight = GetParam().height}) {}
  // Launching runs the loading scene first, whose canvas is checked before the title replaces it.
  void SetUp() override {
    // Has to come before ToTitle. The values are copied into loading because the canvas itself
    // does not outlast the loading scene.
    const auto& canvas = *game.Object("LoadingCanvas").GetComponent<engine::Canvas>();
    loading = {canvas.m_ScreenMatchMode, canvas.m_MatchWidthOrHeight};
    // Into play by message: on a landscape phone the portrait layout, fitted to the width, puts
    // the title buttons off the screen.
    game.ToTitle();
    game.SendToTag("UIController", "StartNewGame");
    ASSERT_TRUE(game.Settle());
    // The field of view test compares its first value without moving, so it relies on this screen.
    ASSERT_EQ(State().nowScreenNo, 100);
  }
  glm::vec3 At(const std::string& path) { return game.Object(path).localPosition; }

  struct Scaling {
    engine::ScreenMatchMode mode;
    float match;
  };
  static Scaling Of(const engine::Canvas& canvas) {
    return {canvas.m_ScreenMatchMode, canvas.m_MatchWidthOrHeight};
  }
  ::testing::AssertionResult Scaled(const Scaling& scaling) {
    // The match value is compared only under MatchWidthOrHeight; under Expand the 0 in the table
    // is just a filler. The failure message names the value that was found, not the expected one.
    const Shape& s = GetParam();
    if (scaling.mode != s.mode)
      return ::testing::AssertionFailure() << "mode " << static_cast<int>(scaling.mode);
    if (s.mode == engine::ScreenMatchMode::MatchWidthOrHeight && scaling.match != s.match)
      return ::testing::AssertionFailure() << "match " << scaling.match;
    return ::testing::AssertionSuccess();
  }

  // The LoadingCanvas scaling as SetUp found it, kept for FlagsAndCanvasScaling.
  Scaling loading{};
};

TEST_P(ScreenShape, FlagsAndCanvasScaling) {
  const Shape& s = GetParam();
  EXPECT_EQ(State().onAspect34, s.aspect34);
  EXPECT_EQ(State().onAspect919, s.aspect919);
  EXPECT_EQ(State().onAspect12, s.aspect12);
  EXPECT_TRUE(Scaled(loading)) << "LoadingCanvas";
  for (const char* canvas : {"UICanvas", "FadeCanvas", "DebugCanvas"})
    EXPECT_TRUE(Scaled(Of(*game.Object(canvas).GetComponent<engine::Canvas>()))) << canvas;
}

TEST_P(ScreenShape, LayoutOverridesAndPanelButtons) {
  const Layout layout = GetParam().layout;
  const std::string menu = "UICanvas/Game/MenuButtonGroup/Menu";
  const std::string title = "UICanvas/TitleUI";
  const bool tablet = layout == Layout::Tablet;
  const bool tall = layout == Layout::Tall;

  // On a tablet the three menu buttons move 10 units inwards, for example from -320 to -310, while
  // the left and right buttons below move 10 units outwards, from 300 to 310.
  EXPECT_EQ(At(menu + "/MenuButton"), tablet ? glm::vec3(-310, 0, 0) : glm::vec3(-320, 0, 0));
  EXPECT_EQ(At(menu + "/MusicButton"), tablet ? glm::vec3(-210, 0, 0) : glm::vec3(-220, 0, 0));
  EXPECT_EQ(At(menu + "/HintButton"), tablet ? glm::vec3(310, 0, 0) : glm::vec3(320, 0, 0));
  EXPECT_EQ(At(test::kLeftButton), tablet ? glm::vec3(-310, 0, 0) : glm::vec3(-300, 0, 0));
  EXPECT_EQ(At(test::kRightButton), tablet ? glm::vec3(310, 0, 0) : glm::vec3(300, 0, 0));

  // From here on only Tall differs, and a tablet must keep the Standard positions.
  EXPECT_EQ(At(menu), tall ? glm::vec3(0, 468, 0) : glm::vec3(0, 600, 0));
  EXPECT_EQ(At("UICanvas/Game/LockImage"), tall ? glm::vec3(0, 468, 0) : glm::vec3(0, 600, 0));
  EXPECT_EQ(At("UICanvas/Game/GameButtonGroup/MoveButtons"),
            tall ? glm::vec3(0, -320, 0) : glm::vec3(0, -400, 0));
  EXPECT_EQ(At("UICanvas/Game/GameButtonGroup/ItemBar"),
            tall ? glm::vec3(0, -428, 0) : glm::vec3(0, -560, 0));
  EXPECT_EQ(At(title + "/Title"), tall ? glm::vec3(0, 5, 0) : glm::vec3(0, 60, 0));
  EXPECT_EQ(At(title + "/TitleButtons"), tall ? glm::vec3(0, -250, 0) : glm::vec3(0, -300, 0));
  EXPECT_EQ(At(title + "/TitleMenuButtons"), tall ? glm::vec3(0, -350, 0) : glm::vec3(0, -420, 0));
  EXPECT_EQ(At(title + "/OtherGamesBannerButton"),
            tall ? glm::vec3(0, 470, 0) : glm::vec3(0, 560, 0));
  EXPECT_EQ(At(title + "/StudioBannerButton"),
            tall ? glm::vec3(0, -500, 0) : glm::vec3(0, -560, 0));
  EXPECT_EQ(At(title + "/MessagingBanner"), tall ? glm::vec3(193, 371, 0) : glm::vec3(193, 300, 0));
  EXPECT_EQ(game.Object(title + "/Title/TitleLogo").rect.size,
            tall ? glm::vec2(600, 600) : glm::vec2(520, 520));
  EXPECT_EQ(At("UICanvas/Clear/ClearButtons"),
            tall ? glm::vec3(0, -340, 0) : glm::vec3(0, -250, 0));
  EXPECT_EQ(At("UICanvas/Clear/ClearOtherGamesBannerButton"),
            tall ? glm::vec3(0, 470, 0) : glm::vec3(0, 560, 0));
  EXPECT_EQ(At("UICanvas/Clear/StudioBannerButton"),
            tall ? glm::vec3(0, -500, 0) : glm::vec3(0, -560, 0));
}

TEST_P(ScreenShape, GlideTakesTheFieldOfViewOfTheShape) {
  EXPECT_FLOAT_EQ(MainCamera().m_FieldOfView, GetParam().fovAt100);
  GoTo(110);
  const ScreenCameraInfo counter = SetCameraPos::ScreenPos(game.world(), 110);
  // The 1:2 flag has to be asked first, because such a screen sets the 9:19 flag as well.
  // 1080x2160 has both and takes camera12FOV; 1080x2340 has only the second and takes
  // camera919FOV.
  const float expected = GetParam().aspect12    ? counter.camera12FOV
                         : GetParam().aspect919 ? counter.camera919FOV
                                                : counter.cameraFOV;
  EXPECT_FLOAT_EQ(MainCamera().m_FieldOfView, expected);
}

using Mode = engine::ScreenMatchMode;
constexpr Mode kMatch = Mode::MatchWidthOrHeight;

// Every size appears in both orientations with equal expectations. The 1.33 shapes match with 1,
// the ones from 2 upwards match with 0, and 1.78 sets no flag and expands.
INSTANTIATE_TEST_SUITE_P(
    Devices, ScreenShape,
    ::testing::Values(Shape{1536, 2048, true, false, false, kMatch, 1, 60, Layout::Tablet},
                      Shape{2048, 1536, true, false, false, kMatch, 1, 60, Layout::Tablet},
                      Shape{1080, 2340, false, true, false, kMatch, 0, 72, Layout::Tall},
                      Shape{2340, 1080, false, true, false, kMatch, 0, 72, Layout::Tall},
                      Shape{1080, 2160, false, true, true, kMatch, 0, 74, Layout::Tall},
                      Shape{2160, 1080, false, true, true, kMatch, 0, 74, Layout::Tall},
                      Shape{1080, 1920, false, false, false, Mode::Expand, 0, 60, Layout::Standard},
                      Shape{1920, 1080, false, false, false, Mode::Expand, 0, 60,
                            Layout::Standard}),
    [](const ::testing::TestParamInfo<Shape>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, and each must be
      // unique, hence "1536x2048".
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

struct Ratio {
  int width;
  int height;
  AspectFlags flags;
};

class ScreenRatio : public ::testing::TestWithParam<Ratio> {};

TEST_P(ScreenRatio, BoundsAreExclusiveAndOnlyExactlyTwoIsOneToTwo) {
  const Ratio& r = GetParam();
  // The second pass swaps the sides, so each row also proves that orientation does not matter.
  for (const auto& [w, h] : {std::pair{r.width, r.height}, std::pair{r.height, r.width}}) {
    const AspectFlags flags = GetAspect(w, h);
    EXPECT_EQ(flags.onAspect34, r.flags.onAspect34) << w << "x" << h;
    EXPECT_EQ(flags.onAspect919, r.flags.onAspect919) << w << "x" << h;
    EXPECT_EQ(flags.onAspect12, r.flags.onAspect12) << w << "x" << h;
  }
}

// Long side over short side: 1.3 and 1.35 are outside the first range and 1.31 is inside; 1.9 and
// 2.3 are outside the second, 1.901 and 2.299 inside. Exactly 2 sets the third flag on top of the
// second, and 2.001 no longer does. A zero or negative side leaves the flags at their defaults.
INSTANTIATE_TEST_SUITE_P(
    Sides, ScreenRatio,
    ::testing::Values(Ratio{0, 0, {}}, Ratio{0, 1920, {}}, Ratio{-1080, 1920, {}},
                      Ratio{1000, 1000, {}}, Ratio{1000, 1300, {}},
                      Ratio{1000, 1310, {true, false, false}}, Ratio{1000, 1350, {}},
                      Ratio{1000, 1900, {}}, Ratio{1000, 1901, {false, true, false}},
                      Ratio{1000, 2000, {false, true, true}},
                      Ratio{1000, 2001, {false, true, false}},
                      Ratio{1000, 2299, {false, true, false}}, Ratio{1000, 2300, {}},
                      Ratio{1440, 3120, {false, true, false}}),
    [](const ::testing::TestParamInfo<Ratio>& info) {
      // A minus sign is not allowed in a test name, so -1080 becomes "minus1080".
      const auto side = [](int v) {
        return v < 0 ? "minus" + std::to_string(-v) : std::to_string(v);
      };
      return side(info.param.width) + "x" + side(info.param.height);
    });

}  // namespace
}  // namespace game
