/*
 * Pays out and shows the stars of a win, driven by animation events. Each event either shows the
 * next star, whose animation leads to the next check, or brings in the buttons when no star is
 * left. With two stars earned, DisplayStar1 and CheckStar2 show theirs and CheckStar3 goes to the
 * buttons.
 */
#include "game/ui/GameWonPanel.h"

#include <string>

#include "game/SceneLookups.h"
#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelNumbers.h"
#include "game/progress/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace leapling {

namespace {
constexpr int kGemDigits = 4;
}  // namespace

void GameWonPanel::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelManager", levelManager);
  v.Field("gameManager", gameManager);
  v.Field("anim", anim);
  v.Required("gemsText", gemsText);
  v.Field("gameSoundManager", gameSoundManager);
}

void GameWonPanel::Awake() {
  lp::World& w = *world();
  levelManager = &SceneLookups::Require(w.FindObjectOfType<LevelManager>(), *this, "the LevelManager");
  gameManager = &SceneLookups::Require(SceneLookups::Progress(w), *this, "the GameManager");
  gameSoundManager = &SceneLookups::Require(SceneLookups::Sounds(w), *this, "the GameSoundManager");
  anim = &SceneLookups::Require(GetComponent<lp::Animator>(), *this, "its own Animator");
}

void GameWonPanel::ShowStar(int n) {
  // Paid before the label is written, so the label includes this star's gem: from 7 gems, three
  // stars show 0008, 0009 and 0010.
  gameManager->AddGem(1);
  gemsText->text = LevelNumbers::Padded(gameManager->gemsOwned, kGemDigits);
  // Builds the animator parameter from the number, so star 2 sets "isStar2"; the animator needs
  // one such parameter for each star.
  anim->SetBool("isStar" + std::to_string(n), true);
  gameSoundManager->Play("starAppears");
}

// Tests nothing, because a win is taken to earn at least one star.
void GameWonPanel::DisplayStar1() { ShowStar(1); }

void GameWonPanel::CheckStar2() {
  if (levelManager->starsEarned < 2) {
    ButtonsFadeIn();
    return;
  }
  ShowStar(2);
}

void GameWonPanel::CheckStar3() {
  if (levelManager->starsEarned != 3) {
    ButtonsFadeIn();
    return;
  }
  ShowStar(3);
}

void GameWonPanel::ButtonsFadeIn() { anim->SetBool("isButton", true); }

}  // namespace leapling
