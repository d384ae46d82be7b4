#pragma once
// The hero's two forms and the changes between them. The small form (Normal) is hurt to
// death; the big form (Super) is taller, can shoot, and a hurt shrinks it. A change
// (Normal2Super growing, Super2Normal shrinking) lasts `TransitDuration`, during which
// the hero stands still and the rest of the level is frozen with the clock stopped. The
// collider takes its new shape when the change starts; the stomp box is the body's box
// made 0.01 taller. The big form carries over to the next level through the store.
namespace leapling {

class PlayerController;

class HeroForms {
 public:
  explicit HeroForms(PlayerController& hero) : hero_(hero) {}

  // On creation: the big form when the store says so (with the shoot button shown),
  // the form's shape and its resting animation.
  void SetUp();
  // Normal -> Normal2Super (the growth item, or the growth add-on at a resume).
  void UpgradeToSuper();
  // Super -> Super2Normal, with the blinking started (it counts from the change's end).
  void Degrade();
  // The form-change countdown, in every InGame frame; at its end the level unfreezes.
  void DetectTransition();
  void SetSmallSize();
  void SetSuperSize();

 private:
  void SetColliderShape(float offsetX, float offsetY, float sizeX, float sizeY);

  PlayerController& hero_;
};

}  // namespace leapling
