#pragma once
// Seedable uniform random numbers, identical on every machine for the same seed.
#include <cstdint>

namespace lp {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextBits();
  // Uniform in [a, b); a when b <= a.
  float Range(float a, float b);
  // Uniform integer in [a, b); a when b <= a.
  int Range(int a, int b);

 private:
  uint64_t state_[2] = {0, 0};
};

// The current world's random source, for game code.
struct Random {
  static float Range(float a, float b);
  static int Range(int a, int b);
  static void Seed(uint64_t seed);
};

}  // namespace lp
