#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of chance. Seeded explicitly so that a headless run with --seed N plays
// the same draws every time.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}

  void Reseed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform integer in [lo, hi], both ends included.
  int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
  }

  // Uniform float in [lo, hi).
  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
