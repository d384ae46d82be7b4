/*
 * Decides what happens when a level is won, lost, taken up again or left. A win goes through
 * ReachedWinningFlag to the won panel, directly or by way of the ask-to-rate prompt. A death goes
 * from OfferReborn, which sets the price, to Rebornclicked, which charges it and starts the camera
 * slide, and then to PlayerReborns, which puts the hero back in play. All state lives in
 * LevelManager, so these steps depend on what earlier ones stored there.
 */
#include "game/level/LevelEnding.h"

#include <algorithm>
#include <string>

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelNumbers.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/GameLinks.h"
#include "game/ui/OtherDialogsManager.h"
#include "game/world/RBPoint.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace leapling {

namespace {
using GameStates = LevelManager::GameStates;

// Width to which the gem count on the won panel is padded.
constexpr int kGemDigits = 4;
// The prompts come after these levels, once each.
constexpr int kFirstRateLevel = 2;
constexpr int kSecondRateLevel = 21;

lp::Animator& AnimatorOf(lp::GameObject* object) { return *object->GetComponent<lp::Animator>(); }
}  // namespace

// For 20 coins, 20 taken give 3 stars, 10 give 2 and 9 give 1. The test for no coins comes first
// because it also keeps the division below from dividing by zero.
int LevelEnding::StarsFor(int coinsObtained, int coinsAvailable) {
  if (coinsAvailable <= 0) return 1;
  double share = static_cast<double>(coinsObtained) / coinsAvailable;
  if (share >= 1.0) return 3;
  return share >= 0.5 ? 2 : 1;
}

// With a base of 5, rebornTimes 0 and 1 both cost 5, 2 costs 10, and 10 or more stay at 50.
int LevelEnding::RebornPrice(int base, int rebornTimes) { return base * std::clamp(rebornTimes, 1, kMaxRebornFactor); }

// ---- The win ----

void LevelEnding::ReachedWinningFlag() {
  LevelManager& l = level_;
  GameManager& progress = *l.gameManager;
  l.GameSecLeftRunning = false;
  l.gameState = GameStates::Winning;
  l.player->Won();
  l.FreezeAllObjectsWon();
  l.ReportEvent(AnalyticsEvents::kLevelEnded);
  // Only a win on the newest unlocked level opens another; replaying an earlier one unlocks
  // nothing.
  if (l.levelNumber == progress.levelsUnlocked) progress.UnlockLevel();
  // Must run before SetStarsLevel, which is given the starsEarned computed here.
  GetGameWonShowStars();
  progress.SetStarsLevel(l.levelNumber, l.starsEarned);
  l.gameSoundManager->Stop();
  l.gameSoundManager->Play("flagPulled");
  l.gameMusicManager->state = GameMusicManager::kFadingOut;
  FillWonPanel();
  l.SetInterfaceFadeOut(true);
  // Armed, and stored, before the player answers: each prompt comes at most once.
  if (l.levelNumber == kFirstRateLevel && !progress.playerRated) {
    // The won panel is held back on this path: AskRateStep opens the prompt when the delay has
    // passed, and either answer then shows the panel.
    l.AskRateLeft = kAskRateDelay;
    l.isAskRatePending = true;
    progress.PlayerRates();
  } else if (l.levelNumber == kSecondRateLevel && !progress.playerRatedAgain) {
    l.AskRateLeft = kAskRateDelay;
    l.isAskRatePending = true;
    progress.PlayerRatesAgain();
  } else {
    ShowWonPanel();
  }
}

void LevelEnding::GetGameWonShowStars() {
  level_.starsEarned = StarsFor(level_.coinsObtainedThisLevel, LevelManager::coinsThisLevel);
}

void LevelEnding::FillWonPanel() {
  LevelManager& l = level_;
  l.wonCoinsObtainedText->text = std::to_string(l.coinsObtainedThisLevel);
  l.wonCoinsAvailableText->text = std::to_string(LevelManager::coinsThisLevel);
  l.wonScoreText->text = std::to_string(l.scoreObtainedInLevel);
  l.wonGemsText->text = LevelNumbers::Padded(l.gameManager->gemsOwned, kGemDigits);
}

void LevelEnding::ShowWonPanel() {
  level_.gameWonPanel->SetActive(true);
  AnimatorOf(level_.gameWonPanel).SetBool("isFadeIn", true);
}

void LevelEnding::AskRateStep(float dt) {
  LevelManager& l = level_;
  if (!l.isAskRatePending) return;
  l.AskRateLeft -= dt;
  if (l.AskRateLeft > 0) return;
  // Cleared before the panel opens, so the countdown shows it once and not again on every later
  // frame.
  l.isAskRatePending = false;
  ShowAskRatePanel();
}

void LevelEnding::ShowAskRatePanel() { level_.askRatePanel->SetActive(true); }

void LevelEnding::AskRatePanelYes() {
  LevelManager& l = level_;
  GameLinks::Open(GameLinks::kStorePage);
  // The same mark the second prompt stores, so a yes after level 2 also does away with the prompt
  // after level 21.
  l.gameManager->PlayerRatesAgain();
  l.askRatePanel->SetActive(false);
  ShowWonPanel();
  l.ReportEvent(AnalyticsEvents::kRateYes);
}

void LevelEnding::AskRatePanelNo() {
  LevelManager& l = level_;
  l.askRatePanel->SetActive(false);
  ShowWonPanel();
  l.ReportEvent(AnalyticsEvents::kRateNo);
}

// ---- Game over and the reborn ----

void LevelEnding::GameOverStarts() {
  LevelManager& l = level_;
  l.SetInterfaceFadeOut(true);
  l.gameOverPanel->SetActive(true);
  AnimatorOf(l.gameOverPanel).SetBool("isFadeIn", true);
  l.FreezeAllObjectsLost();
  l.gameMusicManager->state = GameMusicManager::kFadingOut;
  // Lost for good, also when the player restarts or leaves.
  l.gameManager->PlayerToNormal();
}

void LevelEnding::OfferReborn() {
  LevelManager& l = level_;
  if (l.rebornGems_base == 0) {
    // The total stays as it was set up, 0: a free reborn costs nothing.
    l.gemIcon->SetActive(false);
    l.rebornText->text = "Yes - Free!";
    return;
  }
  // This stored total is both what the label shows and what Rebornclicked charges, so the player
  // pays the price he saw. A base of 3 with rebornTimes at 2 reads "Yes - 6".
  l.rebornGems_total = RebornPrice(l.rebornGems_base, l.rebornTimes);
  l.gemIcon->SetActive(true);
  l.rebornText->text = "Yes - " + std::to_string(l.rebornGems_total);
}

// Picks the leftmost point far enough into the view. With the left edge at x = 10 the limit is
// 12.5, so of points at 11, 14 and 20 the one at 14 is taken.
RBPoint* LevelEnding::ChooseRebornPoint() {
  LevelManager& l = level_;
  l.rbPoints = l.world()->FindObjectsOfType<RBPoint>();
  float leftEdge = l.mainCam->ViewportToWorldPoint({0, 0, 0}).x;
  RBPoint* chosen = nullptr;
  for (RBPoint* point : l.rbPoints) {
    float x = point->transform()->position().x;
    if (x >= leftEdge + kRebornPointAhead && (!chosen || x < chosen->transform()->position().x)) chosen = point;
  }
  if (chosen) return chosen;
  // None ahead (the hero fell past the last one): he comes back at the furthest one.
  for (RBPoint* point : l.rbPoints)
    if (!chosen || point->transform()->position().x > chosen->transform()->position().x) chosen = point;
  // Null only when the search found no reborn point at all; Rebornclicked then stops before
  // charging.
  return chosen;
}

void LevelEnding::Rebornclicked() {
  LevelManager& l = level_;
  GameManager& progress = *l.gameManager;
  // The state stays Dying during the whole camera slide, so isReborning is what keeps a second
  // click from charging again.
  if (l.gameState != GameStates::Dying || l.isReborning) return;
  if (progress.gemsOwned < l.rebornGems_total) {
    l.otherDialogsManager->GemsButtonClicked();
    return;
  }
  // Chosen before the gems are taken, so a level without a point costs the player nothing.
  RBPoint* point = ChooseRebornPoint();
  if (!point) return;
  l.PlayClick();
  progress.ReduceGem(l.rebornGems_total);
  l.otherDialogsManager->CallUpdateGemsText();
  l.rbPoint_leftmost = point;
  l.isReborning = true;
  l.isLerping = true;
  l.otherDialogsManager->isGameOver = false;
  AnimatorOf(l.gameOverPanel).SetBool("isFadeIn", false);
  // After a time-out the time left is no longer above -1, and without this reset the clock would
  // kill the hero again on his first frame in play. The label is written here because the clock
  // changes it only when a whole second passes.
  l.GameSecLeft = static_cast<float>(l.GameSecAllowed);
  l.GameSecLeftText->text = l.NumberString(l.GameSecAllowed);
  // Counted after the charge, so it raises the price of the next offer and not of this one.
  ++l.rebornTimes;
}

// Needs the rbPoint_leftmost that Rebornclicked stored. The hero is moved there before he is
// revived, and isReborning is cleared last, when the state is already InGame and the reborn button
// is refused on that ground.
void LevelEnding::PlayerReborns() {
  LevelManager& l = level_;
  l.ReportEvent(AnalyticsEvents::kPlayerReborns);
  l.player->transform()->SetPosition(l.rbPoint_leftmost->transform()->position());
  l.player->Reborn();
  l.player->UnfreezeAfterPause();
  l.gameMusicManager->Play(l.musicToPlay);
  l.gameState = GameStates::InGame;
  l.UnfreezeAllObjectsPause();
  l.GameSecLeftRunning = true;
  l.gameSoundManager->UnPause();
  l.isReborning = false;
}

// ---- Leaving the level ----

void LevelEnding::CoverScreen() {
  level_.fadePanel->SetActive(true);
  AnimatorOf(level_.fadePanel).SetBool("isFadeIn", true);
}

void LevelEnding::StartRestart() {
  LevelManager& l = level_;
  l.PlayClick();
  l.otherDialogsManager->isGameOver = false;
  l.otherDialogsManager->GemsIndicatorFadeOut();
  CoverScreen();
  l.restarting = true;
}

void LevelEnding::StartLoadMenu() {
  LevelManager& l = level_;
  l.PlayClick();
  CoverScreen();
  l.otherDialogsManager->isGameOver = false;
  l.otherDialogsManager->GemsIndicatorFadeOut();
  l.loadingMenu = true;
}

// The next scene in the build order must also bear the next level's number as its name: after
// level 7 the entry has to be "8". A scene index of -1 makes next 0, which is refused too.
bool LevelEnding::NextLevelInstalled() const {
  const lp::World& w = *level_.world();
  int next = w.activeSceneBuildIndex() + 1;
  return next > 0 && next < static_cast<int>(w.buildOrder().size()) &&
         w.buildOrder()[next] == std::to_string(level_.levelNumber + 1);
}

void LevelEnding::StartNextLevel() {
  LevelManager& l = level_;
  l.PlayClick();
  // After the last level nothing is loaded: the won panel plays its closing animation and the
  // screen stays uncovered.
  if (l.levelNumber >= GameManager::levelCount) {
    AnimatorOf(l.gameWonPanel).Play("GameWonPanel_all_levels_fade_in");
    return;
  }
  CoverScreen();
  // A level that is not installed yet cannot be loaded: back to the level selection.
  if (NextLevelInstalled())
    l.loadingNextLevel = true;
  else
    l.loadingMenu = true;
}

}  // namespace leapling
