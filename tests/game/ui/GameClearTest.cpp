/*
 * Runs the clear sequence and checks it at exact frames, then checks how the clear view is laid
 * out on different devices. Both tests start from the InPlay fixture and send DispGameClear to the
 * UIController; after that they only let game time pass and look at the result. The frame counts
 * add up at 60 frames a second, so changing one wait shifts all the checks after it. One table
 * pairs two story events with the ending they give, the other pairs screen size and language with
 * positions.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ui/Graphic.h"
#include "game/core/Const.h"
#include "tests/game/flow/InPlay.h"

namespace game {
namespace {

const std::string kClear = "UICanvas/Clear/";
const std::string kFlash = "FadeCanvas/EscapeFlashImage";
// ShownResults joins the names in this order, so DiaImage has to stay before CompleteImage for the
// expected "DiaImage CompleteImage" to match.
const char* const kResults[] = {"DiaImage", "CompleteImage", "FailImage", "NormalImage"};

struct Ending {
  bool tookDiamond;  // event 27
  bool leftFake;     // event 77
  int cameraView;
  const char* result;  // shown 3 s after the clear view
};

// GoogleTest finds this by the argument type and uses it to describe the parameter in its output.
void PrintTo(const Ending& e, std::ostream* out) {
  *out << "27=" << e.tookDiamond << " 77=" << e.leftFake << " -> view " << e.cameraView << ", "
       << e.result;
}

class GameClear : public test::InPlay, public ::testing::WithParamInterface<Ending> {
 protected:
  float FlashAlpha() { return game.Object(kFlash).GetComponent<engine::Image>()->m_Color.a; }
  // The result pictures shown now, by name.
  std::string ShownResults() {
    // Stays empty when no picture is shown, so one string comparison also catches a picture that
    // should still be hidden.
    std::string shown;
    for (const char* r : kResults)
      if (game.Shown(kClear + r)) shown += std::string(shown.empty() ? "" : " ") + r;
    return shown;
  }
};

TEST_P(GameClear, SavesFlashesAndShowsTheEndingOnTime) {
  const Ending& e = GetParam();
  TapAreaAndSettle("ToCounter");
  if (e.tookDiamond) SetEvent(27);
  if (e.leftFake) SetEvent(77);
  game.SendToTag("UIController", "DispGameClear");
  // Event 0 is set, and already stored as the character '1', before a single frame has run.
  EXPECT_TRUE(State().eventInfo[0]);
  EXPECT_EQ(game.store().GetString(Const::StoreKey::EventInfo)[0], '1');
  EXPECT_EQ(game.CountReaching("GameController", "MoveGameCler"), 1);

  game.Frames(29);
  EXPECT_FALSE(game.Shown(kFlash));
  game.Frames(1);  // 0.5 s
  ASSERT_TRUE(game.Shown(kFlash));
  EXPECT_EQ(FlashAlpha(), 0.0f);
  // Frame 105 is 1.75 s, halfway between the start at 0.5 s and full white at 3 s, so the alpha
  // must lie strictly between 0 and 1.
  game.Frames(75);
  EXPECT_GT(FlashAlpha(), 0.0f);
  EXPECT_LT(FlashAlpha(), 1.0f);
  game.Frames(74);  // 0.5 + 2.5 s less one frame: the play is still behind the flash
  EXPECT_TRUE(game.Shown("UICanvas/Game"));
  EXPECT_FALSE(game.Shown("UICanvas/Clear"));
  EXPECT_FALSE(game.Object(test::kScreenLayers).children().empty());

  game.Frames(1);  // 3 s: fully white, the clear view behind it
  EXPECT_EQ(FlashAlpha(), 1.0f);
  EXPECT_FALSE(game.Shown("UICanvas/TitleUI"));
  EXPECT_FALSE(game.Shown("UICanvas/Game"));
  EXPECT_TRUE(game.Shown("UICanvas/Clear"));
  EXPECT_TRUE(game.Object(test::kScreenLayers).children().empty());
  EXPECT_TRUE(CameraAtView(e.cameraView));
  // The complete ending shows DiaImage together with the clear view; the other endings show no
  // picture until 6 s.
  const bool complete = std::string(e.result) == "CompleteImage";
  EXPECT_EQ(ShownResults(), complete ? "DiaImage" : "");
  if (complete) {
    const engine::GameObject& dia = game.Object(kClear + "DiaImage");
    EXPECT_EQ(dia.localPosition, glm::vec3(0, -98, 0));
    EXPECT_NEAR(dia.localEulerAngles().z, 320.0f, 1e-3f);
    EXPECT_EQ(dia.rect.size, glm::vec2(200, 200));
  }

  game.Frames(149);  // the flash fades from 4 s to 5.5 s
  EXPECT_TRUE(game.Shown(kFlash));
  game.Frames(1);
  EXPECT_FALSE(game.Shown(kFlash));

  game.Frames(29);  // 6 s less one frame
  EXPECT_EQ(ShownResults(), complete ? "DiaImage" : "");
  game.Frames(1);
  EXPECT_EQ(ShownResults(), complete ? "DiaImage CompleteImage" : e.result);
}

// All four combinations of the two events. Event 77 alone gives the same ending as neither, event
// 27 alone fails at view 9, and both together complete at view 99.
INSTANTIATE_TEST_SUITE_P(Endings, GameClear,
                         ::testing::Values(Ending{false, false, 99, "NormalImage"},
                                           Ending{false, true, 99, "NormalImage"},
                                           Ending{true, false, 9, "FailImage"},
                                           Ending{true, true, 99, "CompleteImage"}));

struct ClearLayout {
  int width;
  int height;
  const char* language;
  glm::vec3 congratsAt;
  glm::vec2 congratsSize;
  // bannerAt is compared even when this is false, since the hidden banner still has a position.
  bool banner;
  glm::vec3 bannerAt;
  glm::vec3 buttonsAt;
};

void PrintTo(const ClearLayout& c, std::ostream* out) {
  *out << c.width << "x" << c.height << " " << c.language;
}

class GameClearLayout : public test::InPlay, public ::testing::WithParamInterface<ClearLayout> {
 protected:
  // GetParam is static in GoogleTest, so it can already be used here, while the InPlay base is
  // being built.
  GameClearLayout()
      : InPlay(test::DriverOptions{.screenWidth = GetParam().width,
                                   .screenHeight = GetParam().height,
                                   .language = GetParam().language}) {}
};

TEST_P(GameClearLayout, FitsTheScreenAndShowsTheBannerForEastAsianDevices) {
  const ClearLayout& c = GetParam();
  game.SendToTag("UIController", "DispGameClear");
  game.Advance(3.0f);
  ASSERT_TRUE(game.Shown("UICanvas/Clear"));
  EXPECT_EQ(game.Object(kClear + "CongratsImage").localPosition, c.congratsAt);
  EXPECT_EQ(game.Object(kClear + "CongratsImage").rect.size, c.congratsSize);
  EXPECT_EQ(game.Shown(kClear + "MessagingBanner"), c.banner);
  EXPECT_EQ(game.Object(kClear + "MessagingBanner").localPosition, c.bannerAt);
  EXPECT_EQ(game.Object(kClear + "ClearButtons").localPosition, c.buttonsAt);
}

// The two 1080x2340 rows differ only by language. With the banner (zh-CN) the buttons sit at -272
// above a banner at -399; without it (en) they sit at -340.
INSTANTIATE_TEST_SUITE_P(
    Devices, GameClearLayout,
    ::testing::Values(
        ClearLayout{1536, 2048, "ja", {0, 41, 0}, {800, 800}, true, {0, -330, 0}, {0, -183, 0}},
        ClearLayout{1080, 2340, "zh-CN", {0, 95, 0}, {680, 680}, true, {0, -399, 0}, {0, -272, 0}},
        ClearLayout{1080, 1920, "ko", {0, 200, 0}, {640, 640}, true, {0, -330, 0}, {0, -183, 0}},
        ClearLayout{1080, 2340, "en", {0, 95, 0}, {680, 680}, false, {0, -330, 0}, {0, -340, 0}}));

}  // namespace
}  // namespace game
