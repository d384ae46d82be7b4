/*
 * Turns one 64-bit seed into two words of generator state and maps the generated bits onto ranges;
 * the static functions use the current world's source.
 */
#include "platform/core/Random.h"

#include "platform/core/World.h"

namespace lp {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void RandomSource::Seed(uint64_t seed) {
  // SplitMix advances `seed` and maps different inputs to different outputs, so the two words
  // cannot both be zero, a state that would yield zeros forever.
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xorshift128+: fast, and the same sequence everywhere, unlike the standard distributions.
uint64_t RandomSource::NextBits() {
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

float RandomSource::Range(float a, float b) {
  if (!(b > a)) return a;
  // The top 24 bits fit a float exactly, giving a unit in [0, 1).
  float unit = static_cast<float>(NextBits() >> 40) / static_cast<float>(1ull << 24);
  float v = a + (b - a) * unit;
  // Rounding can lift the result to `b`, which is excluded.
  return v < b ? v : a;
}

int RandomSource::Range(int a, int b) {
  if (b <= a) return a;
  // Widened first, since b - a can exceed an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(NextBits() % span));
}

float Random::Range(float a, float b) { return World::Current()->random().Range(a, b); }
int Random::Range(int a, int b) { return World::Current()->random().Range(a, b); }
void Random::Seed(uint64_t seed) { World::Current()->random().Seed(seed); }

}  // namespace lp
