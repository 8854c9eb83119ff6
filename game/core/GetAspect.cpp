#include "game/core/GetAspect.h"

namespace game {
namespace {
// The long side over the short side, or 0 when the screen has no size.
float Ratio(int w, int h) {
  if (w <= 0 || h <= 0) return 0.0f;
  return w > h ? static_cast<float>(w) / static_cast<float>(h)
               : static_cast<float>(h) / static_cast<float>(w);
}
}  // namespace

bool CheckAspect34(int w, int h) {
  const float r = Ratio(w, h);
  return r > 1.3f && r < 1.35f;
}
bool CheckAspect919(int w, int h) {
  const float r = Ratio(w, h);
  return r > 1.9f && r < 2.3f;
}
bool CheckAspect12(int w, int h) {
  return Ratio(w, h) == 2.0f;
}

AspectFlags GetAspect(int w, int h) {
  return AspectFlags{CheckAspect34(w, h), CheckAspect919(w, h), CheckAspect12(w, h)};
}

}  // namespace game
