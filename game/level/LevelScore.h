#pragma once
// The score and the coins of one play of a level, shown in the interface's labels (the
// score with six digits, the coins with three), each change with the labels' short
// "gameUI_text_shrink" animation, and the pool of floating score texts shown where points
// were earned. Nothing of it is stored: a restart or a new level starts from 0.
namespace lp {
struct Vector3;
}

namespace leapling {

class LevelManager;

class LevelScore {
 public:
  explicit LevelScore(LevelManager& level) : level_(level) {}

  // On creation: `scoreEarnedCanvasCount` inactive copies of `scoreEarnedCanvas`.
  void MakePool();
  // Points without a text (block bumps, coins); nothing when `score` < 1.
  void IncreaseScore(int score);
  // Points with a floating text at `objectPos` (world units). The label takes any
  // score, also one of 0 or less; only a positive one animates it and shows a text, the
  // first free one of the pool; with all eight showing the points count without a text.
  void IncreaseScore(int score, const lp::Vector3& objectPos);
  void IncreaseCoin(int coinSize);

 private:
  void AddToScore(int score);
  void ShowFloatingText(int score, const lp::Vector3& objectPos);

  LevelManager& level_;
};

}  // namespace leapling
