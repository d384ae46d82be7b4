#pragma once
// A ground walker's step: it keeps walking at `MoveSpeed` (gravity acts on its body, so
// one that is not smart walks off ledges), turns when the side test finds a wall ahead,
// and, when smart, turns back once its body has passed `leftmost` walking left or
// `rightmost` walking right. A wall and a limit in the same frame turn it once: the limit
// test sees the speed already reversed.
namespace leapling {

class Monster;

class MonsterWalking {
 public:
  explicit MonsterWalking(Monster& monster) : monster_(monster) {}

  void Step();
  void DetectSideCollide();
  void Turn();

 private:
  void TurnAtLimits();

  Monster& monster_;
};

}  // namespace leapling
