/*
 * Turns linear progress into eased progress by a closed formula per curve, and converts eases to
 * and from their text names. EvaluateEase settles both ends itself and passes only the open
 * interval to EvaluateInside, because several formulas miss 0 or 1 slightly. The name lookups
 * share one table indexed by the enum's value. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// Used as an angular step for 10 * t, so one full oscillation takes 0.3 of the progress.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;

// Entries must stand in the enum's order, since both lookups cast between index and Ease; a
// swapped pair would compile and select the wrong curve.
constexpr std::array<std::string_view, kEaseCount> kEaseNames = {
    "Linear",     "InSine",    "OutSine",    "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",
    "InOutQuart", "InExpo",    "OutExpo",    "InOutExpo",  "InBack",    "OutBack",
    "InOutBack",  "InElastic", "OutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

// Four parabolas of equal steepness. Each branch shifts t to the middle of its arc and adds that
// arc's lowest value, so neighbouring arcs meet at 1. At t = 1.5 / 2.75 the shifted t is 0 and the
// result 0.75.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

// Eased value for t strictly inside (0, 1); the ends are handled by the caller.
float EvaluateInside(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InExpo:
      // Tends to 2^-10, about 0.001, as t nears 0, so the exact 0 has to come from the caller.
      return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
      // The subtracted square dominates early and pulls the value below 0: t = 0.5 gives about
      // -0.088.
      return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      const float c = kBackOvershootInOut;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) / 2.0f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      // The 0.75 shift makes the sine -1 at t = 0, which cancels the added 1 and starts the curve
      // at 0.
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at half height, the first one mirrored: t = 0.25 gives (1 -
      // OutBounce(0.5)) / 2, about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // Written so that NaN lands on 0 rather than leaking into a property.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return EvaluateInside(ease, t);
}

std::string_view EaseName(Ease ease) {
  const int index = static_cast<int>(ease);
  // An ease cast from an out-of-range number yields an empty view instead of reading past the
  // table.
  if (index < 0 || index >= kEaseCount) return {};
  return kEaseNames[static_cast<std::size_t>(index)];
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i) {
    if (EqualsIgnoringCase(name, kEaseNames[static_cast<std::size_t>(i)])) {
      return static_cast<Ease>(i);
    }
  }
  return std::nullopt;
}

}  // namespace engine
