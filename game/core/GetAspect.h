#pragma once

namespace game {

// Screen-shape checks on a screen of w by h pixels; orientation does not matter. A screen with a
// side of 0 or less is no shape at all.
bool CheckAspect34(int w, int h);   // 1.3 < r < 1.35: tablets of 3:4 and similar
bool CheckAspect919(int w, int h);  // 1.9 < r < 2.3: tall phones
bool CheckAspect12(int w, int h);   // r == 2 exactly

struct AspectFlags {
  bool onAspect34 = false;
  bool onAspect919 = false;
  bool onAspect12 = false;
};
AspectFlags GetAspect(int w, int h);

}  // namespace game
