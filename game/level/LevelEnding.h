#pragma once
// How a level ends and comes back: the win at the flag (stars, unlock, best stars, the
// won panel, after levels 2 and 21 the ask-to-rate prompt first), the game over with its
// reborn offer, the reborn bought with gems (the camera slides on to a reborn point, the
// hero comes back there with the full countdown), and leaving the level (restart, next
// level, level selection) behind the fade.
namespace leapling {

class LevelManager;
class RBPoint;

class LevelEnding {
 public:
  // Seconds from the win to the ask-to-rate prompt.
  static constexpr float kAskRateDelay = 1.2f;
  // A reborn point must lie this far right of the view's left edge (units).
  static constexpr float kRebornPointAhead = 2.5f;
  // The reborn price grows with the reborns bought, up to this many times the base.
  static constexpr int kMaxRebornFactor = 10;

  explicit LevelEnding(LevelManager& level) : level_(level) {}

  // 1 to 3 stars by the share of the level's coins taken: all of them 3, at least half 2,
  // fewer (or a level without coins) 1.
  static int StarsFor(int coinsObtained, int coinsAvailable);
  // The price of the next reborn: `base` times the reborns bought so far, at least once
  // and at most kMaxRebornFactor times.
  static int RebornPrice(int base, int rebornTimes);

  void ReachedWinningFlag();
  void GetGameWonShowStars();
  // The frame loop's countdown to the ask-to-rate prompt.
  void AskRateStep(float dt);
  void ShowAskRatePanel();
  void AskRatePanelYes();
  void AskRatePanelNo();

  void GameOverStarts();
  // As the hero starts dying: the reborn button's price and label.
  void OfferReborn();
  void Rebornclicked();
  void PlayerReborns();

  void StartRestart();
  void StartNextLevel();
  void StartLoadMenu();

 private:
  void ShowWonPanel();
  void FillWonPanel();
  RBPoint* ChooseRebornPoint();
  void CoverScreen();
  bool NextLevelInstalled() const;

  LevelManager& level_;
};

}  // namespace leapling
