/*
 * Turns the ad network's present state into rectangles and texts to draw, and decides which
 * presses and releases belong to an advertisement instead of the game. Drawing and hit-testing
 * each recompute the layout from the window size they are given, so the button on screen and the
 * tested one agree only when both get the same size. The network is asked afresh on each call;
 * only the two flags set by a press carry over to the release that follows it.
 */
#include "apps/desktop/AdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/services/SimulatedAdNetwork.h"

namespace desktop {

namespace {

using backends::gles::Overlay;
using backends::gles::OverlayRect;
using backends::gles::OverlayText;
using Showing = engine::SimulatedAdNetwork::Showing;

constexpr engine::Color kPanel = engine::Color::FromRGBA8(18, 22, 30, 245);
constexpr engine::Color kBanner = engine::Color::FromRGBA8(236, 232, 220, 230);
constexpr engine::Color kBannerEdge = engine::Color::FromRGBA8(120, 110, 96, 255);
constexpr engine::Color kButton = engine::Color::FromRGBA8(236, 232, 220, 255);
constexpr engine::Color kLight = engine::Color::FromRGBA8(240, 240, 236, 255);
constexpr engine::Color kDim = engine::Color::FromRGBA8(170, 176, 190, 255);
constexpr engine::Color kDark = engine::Color::FromRGBA8(30, 30, 34, 255);

// Text heights are whole pixels and at least 1: in a window 10 pixels high, 0.35 would round to 0.
int Px(float v) {
  return std::max(1, static_cast<int>(std::lround(v)));
}

}  // namespace

AdPanelLayout AdPanelLayout::For(int width, int height) {
  AdPanelLayout l;
  const glm::vec2 size(static_cast<float>(std::max(width, 1)),
                       static_cast<float>(std::max(height, 1)));
  l.size = size;
  // A close button a finger can hit on any window, clear of the edges.
  const float side = std::max(44.0f, std::round(std::min(size.x, size.y) * 0.12f));
  // For 540x960 the side is 65 (64.8 rounded) and the margin 20, so the button spans x 455 to 520
  // and y 20 to 85.
  const float margin = std::round(side * 0.3f);
  l.closeMin = glm::vec2(size.x - margin - side, margin);
  l.closeMax = glm::vec2(size.x - margin, margin + side);
  // The banner runs the window's width along its bottom edge.
  const float banner = std::clamp(std::round(size.y * 0.045f), 24.0f, 120.0f);
  // At a height of 960 the strip is 43 pixels (43.2 rounded) and starts at y 917; at 400 the 18 is
  // raised to 24.
  l.bannerMin = glm::vec2(0.0f, size.y - banner);
  l.bannerMax = size;
  return l;
}

bool AdPanelLayout::OnClose(glm::vec2 p) const {
  return p.x >= closeMin.x && p.x <= closeMax.x && p.y >= closeMin.y && p.y <= closeMax.y;
}

bool AdPanel::covering() const {
  return network_.showing() != Showing::None;
}

Overlay AdPanel::Build(int width, int height) const {
  Overlay o;
  const AdPanelLayout l = AdPanelLayout::For(width, height);
  const Showing showing = network_.showing();
  if (showing != Showing::None) {
    o.rects.push_back({glm::vec2(0.0f), l.size, kPanel});
    o.rects.push_back({l.closeMin, l.closeMax, kButton});
    const glm::vec2 closeCentre = (l.closeMin + l.closeMax) * 0.5f;
    o.texts.push_back({"X", closeCentre, Px((l.closeMax.y - l.closeMin.y) * 0.55f), kDark});
    const float line = l.size.y * 0.035f;
    const float cx = l.size.x * 0.5f;
    const float top = l.size.y * 0.40f;
    o.texts.push_back({"Advertisement", {cx, top}, Px(line * 1.4f), kLight});
    const bool video = showing == Showing::RewardedVideo;
    o.texts.push_back(
        {video ? "Rewarded video" : "Interstitial", {cx, top + line * 1.8f}, Px(line), kDim});
    // Rounds up, so 4.2 seconds left reads as 5 and 0 appears only at the end. The small
    // subtraction keeps float error from turning 3.00005 into 4.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, network_.secondsLeft()) - 1e-4f));
    o.texts.push_back(
        {"Closes in " + std::to_string(left) + " s", {cx, top + line * 3.4f}, Px(line), kLight});
    if (video)
      o.texts.push_back(
          {"Watch to the end for the reward", {cx, top + line * 5.0f}, Px(line * 0.8f), kDim});
    // Returning here keeps the banner strip out of the overlay while the panel shows.
    return o;
  }
  // Both networks share the one strip, so the label tells which of them is showing.
  const bool first = network_.bannerShown();
  const bool second = network_.secondBannerShown();
  if (first || second) {
    o.rects.push_back({l.bannerMin, l.bannerMax, kBanner});
    o.rects.push_back({l.bannerMin, glm::vec2(l.bannerMax.x, l.bannerMin.y + 1.0f), kBannerEdge});
    const std::string label = first && second ? "Advertisement: banner, second network's banner"
                              : first         ? "Advertisement: banner"
                                              : "Advertisement: second network's banner";
    o.texts.push_back({label, (l.bannerMin + l.bannerMax) * 0.5f,
                       Px((l.bannerMax.y - l.bannerMin.y) * 0.42f), kDark});
  }
  return o;
}

bool AdPanel::Press(glm::vec2 pixel, int width, int height) {
  // Both flags are set afresh on each press, so nothing is left over from an earlier press that
  // had no release.
  pressed_ = covering();
  pressedOnClose_ = pressed_ && AdPanelLayout::For(width, height).OnClose(pixel);
  return pressed_;
}

bool AdPanel::Release(glm::vec2 pixel, int width, int height) {
  // The press went to the game, but an advertisement may have started since; the release is then
  // taken too.
  if (!pressed_) return covering();
  pressed_ = false;
  // The advertisement may have run out since the press, hence the second check. The release still
  // counts as the panel's, because the game never saw its press.
  if (pressedOnClose_ && covering() && AdPanelLayout::For(width, height).OnClose(pixel))
    network_.CloseEarly();
  pressedOnClose_ = false;
  return true;
}

}  // namespace desktop
