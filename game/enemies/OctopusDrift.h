#pragma once
// The octopus's frame, in play, for one that has appeared and is neither dying nor
// frozen: kinematic, it moves with this frame's velocity, (the drift the last frame left,
// 5 up) rising or (the drift, 1.5 down) sinking, and leaves the drift of the next frame
// (-2.2 rising, -1.3 sinking). At or above its current top it starts to sink; at or below
// its bottom it picks its next top at random and starts to rise.
namespace leapling {

class Octopus;

class OctopusDrift {
 public:
  static constexpr float kRiseSpeed = 5, kRiseDrift = -2.2f;  // units/s
  static constexpr float kSinkSpeed = 1.5f, kSinkDrift = -1.3f;

  explicit OctopusDrift(Octopus& octopus) : octopus_(octopus) {}

  void Step();

 private:
  Octopus& octopus_;
};

}  // namespace leapling
