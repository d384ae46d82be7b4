/*
 * Adds up points and coins, refreshes their labels and shows earned points in the level. The
 * totals and the pool live in LevelManager; this class holds only a reference to it. Both
 * IncreaseScore overloads go through AddToScore, which changes total and label together. MakePool
 * has to run first, as an empty pool shows no floating texts.
 */
#include "game/level/LevelScore.h"

#include "game/level/LevelManager.h"
#include "game/level/LevelNumbers.h"
#include "game/level/ScoreEarnedText.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace leapling {

namespace {
constexpr int kScoreDigits = 6;
const char* const kLabelChange = "gameUI_text_shrink";
}  // namespace

void LevelScore::MakePool() {
  LevelManager& l = level_;
  l.scoreEarnedCanvases.clear();
  for (int i = 0; i < l.scoreEarnedCanvasCount; ++i) {
    auto copy = lp::World::DeepCopy(*l.scoreEarnedCanvas);
    copy->SetActive(false);
    // The world takes ownership of the copy; the pool keeps a plain pointer.
    l.scoreEarnedCanvases.push_back(l.world()->Adopt(std::move(copy)));
  }
}

void LevelScore::AddToScore(int score) {
  LevelManager& l = level_;
  l.scoreObtainedInLevel += score;
  // A total of 150 raised by 50 reads "000200".
  l.scoreText->text = LevelNumbers::Padded(l.scoreObtainedInLevel, kScoreDigits);
}

void LevelScore::IncreaseScore(int score) {
  if (score < 1) return;
  AddToScore(score);
  level_.scoreTextAnim->Play(kLabelChange);
}

void LevelScore::IncreaseScore(int score, const lp::Vector3& objectPos) {
  AddToScore(score);
  if (score <= 0) return;
  level_.scoreTextAnim->Play(kLabelChange);
  ShowFloatingText(score, objectPos);
}

void LevelScore::ShowFloatingText(int score, const lp::Vector3& objectPos) {
  LevelManager& l = level_;
  for (lp::GameObject* text : l.scoreEarnedCanvases) {
    // An active text is still in use; it becomes free again once it is deactivated.
    if (text->activeSelf()) continue;
    text->transform()->SetPosition(objectPos);
    // A child of the camera keeps its place in the view while the level scrolls.
    text->SetParent(l.mainCam->gameObject(), true);
    text->SetActive(true);
    text->GetComponent<ScoreEarnedText>()->ShowScore(score);
    return;
  }
}

void LevelScore::IncreaseCoin(int coinSize) {
  LevelManager& l = level_;
  l.coinsObtainedThisLevel += coinSize;
  // NumberString covers 0 to 349, so the coin total must stay within that range.
  l.coinsObtainedText->text = l.NumberString(l.coinsObtainedThisLevel);
  l.coinsObtainedTextAnim->Play(kLabelChange);
}

}  // namespace leapling
