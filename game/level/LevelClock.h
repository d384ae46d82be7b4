#pragma once
// The level's countdown: `GameSecLeft` falls by the frame time while the clock runs and
// is not frozen; its label changes once per whole second (showing the time rounded up);
// below 50 whole seconds the hurry-up sign flashes once per level with its sound; and
// when the time left is no longer above -1 the hero dies. The label takes prepared
// strings (numString), so counting down formats nothing.
namespace leapling {

class LevelManager;

class LevelClock {
 public:
  explicit LevelClock(LevelManager& level) : level_(level) {}

  // One frame in InGame: the time-out, or one step of the countdown.
  void Step();
  // One step of the countdown by the frame time (DecreaseGameSecleft).
  void DecreaseGameSecleft();
  // The hurry-up sign's flashing stopped (0) or going on (1), when it flashes.
  void SetHurryUpSpeed(float speed);

 private:
  void StartHurryUp();

  LevelManager& level_;
};

}  // namespace leapling
