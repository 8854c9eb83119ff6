#pragma once

#include <cmath>

namespace engine {

// Levels are in decibels, as a mixer's faders are. At -80 dB and below a level is silence, not
// a very quiet sound, so that a fader pulled to its bottom really mutes.
inline constexpr float kSilentDecibels = -80.0f;
// The loudest a group may be turned up to.
inline constexpr float kMaxDecibels = 20.0f;

inline float DecibelsToGain(float decibels) {
  return decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

// A player's own volume (a gain, 0 to 1) as decibels; silence for 0 and below.
inline float GainToDecibels(float gain) {
  return gain > 0.0f ? std::fmax(kSilentDecibels, 20.0f * std::log10(gain)) : kSilentDecibels;
}

}  // namespace engine
