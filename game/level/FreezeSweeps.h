#pragma once
// Freezing instead of stopping time: each sweep looks up the active enemies (Monster),
// then the active world objects (MovableWorldObject), and calls their Freeze or Unfreeze,
// enemies first, then the level's flag (if it has one); the pause sweeps also reach the
// floating score texts. What each reaches:
//
//   sweep                  activation area  enemies, world objects, flag  floating texts
//   Pause / UnfreezePause  off / on ¹       freeze / unfreeze ¹           freeze / unfreeze
//   Transition             off / on         freeze / unfreeze             -
//   Lost, Won              -                freeze                        -
//
// ¹ only while the hero is not changing form: the transition sweep has frozen everything
// already, and the level stays frozen until the change ends; a pause then holds only the
// floating texts, which a form change leaves moving. Switching the activation area off
// keeps objects from waking while the level is frozen. The sets are looked up afresh each
// time, so an object inactive during a sweep is not reached by it.
namespace leapling {

class LevelManager;

class FreezeSweeps {
 public:
  explicit FreezeSweeps(LevelManager& level) : level_(level) {}

  void FreezeAllObjectsPause();
  void UnfreezeAllObjectsPause();
  void FreezeAllObjectsTransition();
  void UnfreezeAllObjectsTransition();
  void FreezeAllObjectsLost() { FreezeMovers(); }
  void FreezeAllObjectsWon() { FreezeMovers(); }
  // At the first resume: the enemies left of the activation area count as appeared and
  // are unfrozen (which takes effect with the unfreeze that follows in the same resume).
  void UnfreezeAppearedMonsterOnStart();

 private:
  bool HeroChangingForm() const;
  void SetActivatorEnabled(bool enabled);
  void FreezeMovers();
  void UnfreezeMovers();
  void SetFloatingTextsFrozen(bool frozen);

  LevelManager& level_;
};

}  // namespace leapling
