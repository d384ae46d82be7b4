#pragma once
// The hopping enemy's frame: standing (counting idleLeft down, then jumping) or in the
// air (keeping its horizontal speed, testing for ground once minJumpLeft is over, and
// turning at walls). A dying enemy counts down to its fade and fades instead; a frozen
// one does nothing, so its countdowns wait.
namespace leapling {

class Jumpy;

class JumpyHops {
 public:
  explicit JumpyHops(Jumpy& jumpy) : jumpy_(jumpy) {}

  void Step();

 private:
  void InTheAir();
  void Standing();
  void TakeOff();

  Jumpy& jumpy_;
};

}  // namespace leapling
