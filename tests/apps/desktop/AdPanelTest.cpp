#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "apps/desktop/AdPanel.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace desktop {
namespace {

constexpr int kW = 540, kH = 960;

bool Says(const backends::gles::Overlay& o, const std::string& text) {
  return std::any_of(o.texts.begin(), o.texts.end(), [&](const auto& t) { return t.text == text; });
}

// A network with a loaded video (and banner) and a count of what it reported.
struct Network {
  engine::SimulatedAdNetwork ads;
  int rewarded = 0, closed = 0;
  Network() {
    ads.SetRewardedVideoEvents(
        {.rewarded = [this] { ++rewarded; }, .closed = [this] { ++closed; }});
    ads.LoadRewardedVideo("video");
    ads.LoadInterstitial("interstitial", {});
    ads.Advance(0.5f);
  }
};

TEST(AdPanel, AVideoCoversThePlayWithItsKindAndCountdownUntilItEnds) {
  Network n;
  AdPanel panel(n.ads);
  EXPECT_FALSE(panel.covering());
  EXPECT_TRUE(panel.Build(kW, kH).empty());
  n.ads.ShowRewardedVideo();
  ASSERT_TRUE(panel.covering());
  auto o = panel.Build(kW, kH);
  ASSERT_FALSE(o.rects.empty());
  EXPECT_EQ(o.rects[0].min, glm::vec2(0.0f));
  EXPECT_EQ(o.rects[0].max, glm::vec2(kW, kH));
  EXPECT_TRUE(Says(o, "Rewarded video"));
  EXPECT_TRUE(Says(o, "Closes in 5 s"));
  n.ads.Advance(2.2f);
  EXPECT_TRUE(Says(panel.Build(kW, kH), "Closes in 3 s"));
  // A tap anywhere else belongs to the panel: the advertisement goes on, the game sees nothing.
  EXPECT_TRUE(panel.Press({270, 480}, kW, kH));
  EXPECT_TRUE(panel.Release({270, 480}, kW, kH));
  EXPECT_TRUE(panel.covering());
  n.ads.Advance(2.8f);
  EXPECT_FALSE(panel.covering());
  EXPECT_EQ(n.rewarded, 1);
  EXPECT_TRUE(panel.Build(kW, kH).empty());
}

TEST(AdPanel, TheCloseButtonEndsTheAdvertisementEarlyOnlyForAWholeTapOnIt) {
  for (const int width : {540, 1920}) {
    const int height = width == 540 ? 960 : 1080;
    SCOPED_TRACE(width);
    Network n;
    AdPanel panel(n.ads);
    const AdPanelLayout l = AdPanelLayout::For(width, height);
    const glm::vec2 close = (l.closeMin + l.closeMax) * 0.5f;
    EXPECT_GT(l.closeMin.x, width / 2.0f);
    EXPECT_GE(l.closeMax.y - l.closeMin.y, 44.0f);
    n.ads.ShowRewardedVideo();
    // Pressed on the button but released off it: nothing, as with a finger sliding away.
    EXPECT_TRUE(panel.Press(close, width, height));
    EXPECT_TRUE(panel.Release({10, height - 10.0f}, width, height));
    EXPECT_TRUE(panel.covering());
    EXPECT_TRUE(panel.Press(close, width, height));
    EXPECT_TRUE(panel.Release(close, width, height));
    EXPECT_FALSE(panel.covering());
    EXPECT_EQ(n.closed, 1);
    EXPECT_EQ(n.rewarded, 0);  // closed before its end: no reward
  }
  Network n;
  AdPanel panel(n.ads);
  n.ads.ShowInterstitial();
  EXPECT_TRUE(Says(panel.Build(kW, kH), "Interstitial"));
  EXPECT_TRUE(Says(panel.Build(kW, kH), "Closes in 3 s"));
}

TEST(AdPanel, TheBannerStripRunsAlongTheBottomAndLetsTapsThrough) {
  engine::SimulatedAdNetwork ads;
  AdPanel panel(ads);
  ads.ShowSecondBanner(true);
  EXPECT_TRUE(Says(panel.Build(kW, kH), "Advertisement: second network's banner"));
  ads.LoadBanner("banner", {});
  ads.Advance(0.5f);
  const auto o = panel.Build(kW, kH);
  ASSERT_FALSE(o.rects.empty());
  EXPECT_EQ(o.rects[0].min.x, 0.0f);
  EXPECT_EQ(o.rects[0].max, glm::vec2(kW, kH));
  EXPECT_GT(o.rects[0].min.y, kH * 0.9f);
  EXPECT_TRUE(Says(o, "Advertisement: banner, second network's banner"));
  EXPECT_FALSE(panel.Press({kW / 2.0f, kH - 5.0f}, kW, kH));
  EXPECT_FALSE(panel.Release({kW / 2.0f, kH - 5.0f}, kW, kH));
  // Nothing is left once the game destroys the banner and hides the second one.
  ads.DestroyBanner();
  ads.ShowSecondBanner(false);
  EXPECT_TRUE(panel.Build(kW, kH).empty());
}

}  // namespace
}  // namespace desktop
