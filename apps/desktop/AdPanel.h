#pragma once

#include <glm/glm.hpp>

#include "backends/gles/Overlay.h"

namespace engine {
class SimulatedAdNetwork;
}

namespace desktop {

// Where the advertisement panel's parts lie in a window of a given size, in pixels (origin top
// left, y down). Drawing and the close button's hit test both use it.
struct AdPanelLayout {
  glm::vec2 size{0.0f};
  glm::vec2 closeMin{0.0f}, closeMax{0.0f};    // the close button, top right
  glm::vec2 bannerMin{0.0f}, bannerMax{0.0f};  // the banner strip along the bottom

  static AdPanelLayout For(int width, int height);
  bool OnClose(glm::vec2 pixel) const;
};

// What the window shows of the simulated ad network: a full-screen panel over the play while an
// interstitial or a rewarded video runs, with its kind, the seconds it has left and a close
// button; and, during play, the banner strip at the bottom of the window. The panel takes every
// press while it shows (the game under it gets no tap, as under a real advertisement); a press
// and release on the close button closes the advertisement before its time, which gives a video
// no reward. The banner takes no taps: the game's own taps land where the headless player has
// them.
class AdPanel {
 public:
  explicit AdPanel(engine::SimulatedAdNetwork& network) : network_(network) {}

  // True while a full-screen advertisement shows.
  bool covering() const;
  // The overlay to draw this frame; empty when the network shows nothing.
  backends::gles::Overlay Build(int width, int height) const;

  // Pointer presses and releases, in window pixels. True when the panel took the event (the game
  // must not see it). A release is taken when its press was; the advertisement is closed when
  // both were on the close button.
  bool Press(glm::vec2 pixel, int width, int height);
  bool Release(glm::vec2 pixel, int width, int height);

 private:
  engine::SimulatedAdNetwork& network_;
  bool pressed_ = false;         // the last press was the panel's
  bool pressedOnClose_ = false;  // ... and on its close button
};

}  // namespace desktop
