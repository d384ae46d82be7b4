#pragma once
// Frame timing of the current World.
#include <cstdint>

namespace lp {

struct Clock {
  static constexpr float kFixedDeltaTime = 0.02f;
  // A frame longer than this (a stall, a debugger stop) counts as this long.
  static constexpr float kMaxDeltaTime = 0.1f;
  // After a stall at most this many fixed steps run in one frame.
  static constexpr int kMaxFixedStepsPerFrame = 5;

  float deltaTime = 0;       // of the current frame; kFixedDeltaTime inside a fixed step
  float frameDeltaTime = 0;  // of the current frame, also inside a fixed step
  double time = 0;           // seconds since the world started
  uint64_t frameCount = 0;   // frames completed
  double fixedAccumulator = 0;
  bool inFixedStep = false;
};

// Static view on the current world's clock, for game code.
struct Time {
  static float deltaTime();
  static float fixedDeltaTime() { return Clock::kFixedDeltaTime; }
  static double time();
  static uint64_t frameCount();
};

}  // namespace lp
