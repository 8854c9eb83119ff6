#pragma once

#include <cstdint>

namespace engine {

// RGBA colour with channels in 0..1. Content authors colours as four 8-bit channels, so the
// helpers below convert both ways without drift for every 8-bit value.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color FromRGBA8(int r8, int g8, int b8, int a8) {
    return Color{r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
  static constexpr Color White(float alpha = 1.0f) { return Color{1, 1, 1, alpha}; }
  static constexpr Color Black(float alpha = 1.0f) { return Color{0, 0, 0, alpha}; }

  // Nearest 8-bit value of a channel, clamped to 0..255.
  static constexpr int To8(float c) {
    const float v = c * 255.0f + 0.5f;
    return v <= 0.0f ? 0 : (v >= 255.0f ? 255 : static_cast<int>(v));
  }
  constexpr int R8() const { return To8(r); }
  constexpr int G8() const { return To8(g); }
  constexpr int B8() const { return To8(b); }
  constexpr int A8() const { return To8(a); }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline Color Lerp(const Color& a, const Color& b, float t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t};
}

}  // namespace engine
