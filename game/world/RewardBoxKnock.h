#pragma once
// What a knock on a reward box does: it shows a hidden box, pays by the reward type
// and, once nothing is left to pay, exhausts the box. A coin box's time limit starts at
// its first paying knock; a knock after it has run out pays one last coin. With every
// flying coin still in the air a paid coin counts and scores but none is shown. A coin
// box with nothing left pays nothing and stays as it is; a box of no known reward type
// only shows itself. Either way the knock took the hero's knock timer.
namespace lp {
class GameObject;
}

namespace leapling {

class RewardBox;

class RewardBoxKnock {
 public:
  explicit RewardBoxKnock(RewardBox& box) : box_(box) {}

  // The hero's body touched the bump trigger of a box that is not exhausted, and the
  // hero's knock timer allowed it (and is taken).
  void Knocked();

 private:
  // Pays one coin; whether the box has paid its last.
  bool PayCoin();
  // A new copy of the growth or invincibility item, rising from the spawn point.
  void ReleasePowerUp(const lp::GameObject& powerUp, bool invincible);
  void SendFlyingCoin();
  void Exhaust();

  RewardBox& box_;
};

}  // namespace leapling
