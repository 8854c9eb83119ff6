#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

// The game's one source of chance. Seeded explicitly so that a headless run with --seed N plays
// the same draws every time, on every platform: the generator is the 64-bit Mersenne Twister,
// whose output the C++ standard fixes to the bit, and the draws are made from its raw output by
// our own rules below, not by the standard library's distributions, whose results differ
// between library implementations.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}

  void Reseed(std::uint64_t seed) { engine_.seed(seed); }

  // The next 64 raw bits of the generator.
  std::uint64_t Next() { return engine_(); }

  // Uniform integer in [lo, hi], both ends included; lo when hi <= lo. Lemire's multiply-and-
  // reject method on 64-bit draws: the high half of draw × span is the value, and the few draws
  // whose low half would favour some values are drawn again, so there is no modulo bias.
  int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo)) +
        1u;
    std::uint64_t high = 0;
    std::uint64_t low = Multiply(Next(), span, high);
    if (low < span) {
      const std::uint64_t threshold = (0u - span) % span;
      while (low < threshold) low = Multiply(Next(), span, high);
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(high));
  }

  // Uniform float in [lo, hi); lo when hi <= lo. The top 24 bits of a draw give a float in
  // [0, 1) exactly; scaling may round up to hi, which is then taken back below it. The product
  // and the sum are separate statements so that no compiler fuses them into one rounding.
  float Range(float lo, float hi) {
    if (!(hi > lo)) return lo;
    const float unit = static_cast<float>(Next() >> 40) * 0x1.0p-24f;
    const float scaled = unit * (hi - lo);
    const float value = lo + scaled;
    return value < hi ? value : std::nextafter(hi, lo);
  }

 private:
  // The 128-bit product of a and b: returns the low 64 bits and sets `high` to the high ones.
  static std::uint64_t Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high) {
    const std::uint64_t aLo = a & 0xffffffffu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xffffffffu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
    return (middle << 32) | (ll & 0xffffffffu);
  }

  std::mt19937_64 engine_;
};

}  // namespace engine
