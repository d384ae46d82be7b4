#pragma once
// The hero's input flags. Arrow keys (and the pad, which arrives as the same keys) change
// them by their edges in each playing frame; the on-screen buttons change them at once
// through the level's relays. Edges that come while the hero is not playing (the ready
// phase, a pause, the tutorial, a form change) are not seen, so the first playing frame
// after such a phase sets the flags to what is held at that moment instead: a direction
// held runs, one let go stops, a jump let go ends the jump, and a jump held needs a new
// press to jump again.
namespace leapling {

class PlayerController;

class HeroInput {
 public:
  explicit HeroInput(PlayerController& hero) : hero_(hero) {}

  void SetIsMoveRight();
  void SetIsMoveLeft();
  // The keyboard's edges of this frame (Right, Left, Space, Z).
  void DetectKeyPress();
  // The flags follow what is held now: keys (when `keys`, the keyboard being polled) and
  // the on-screen buttons.
  void FollowHeld(bool keys);

 private:
  PlayerController& hero_;
};

}  // namespace leapling
