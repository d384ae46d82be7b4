#pragma once
// The ready screen before play: it stays for `readyStayDuration`, then fades for
// `readyFadeDuration`; then it goes and the in-play interface comes, whose fade-in ends
// by starting play (GameUICanvas.ResumeGame).
namespace leapling {

class LevelManager;

class ReadyPhase {
 public:
  explicit ReadyPhase(LevelManager& level) : level_(level) {}

  // Both countdowns start over.
  void Begin();
  // One frame of `dt` seconds in GettingReady. The fade starts in the frame after the
  // stay ends.
  void Step(float dt);

 private:
  LevelManager& level_;
};

}  // namespace leapling
