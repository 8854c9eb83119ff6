#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves that shape a tween's progress over time.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Every tweener that is given no ease of its own moves with this one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps linear progress t (clamped to 0..1) to eased progress. The ends are exact: 0 gives 0 and 1
// gives 1 for every curve, so a tween lands precisely on its target. Back and elastic curves
// overshoot in between.
float EvaluateEase(Ease ease, float t);

// The name content files use for an ease, e.g. "OutQuad".
std::string_view EaseName(Ease ease);

// Reads an ease by its name, ignoring letter case; nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
