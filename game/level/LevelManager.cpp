/*
 * Runs the level's frame loop and holds the state that its helpers work on. Update first steps the
 * camera slides, the rating countdown and the scene change, whatever the state, and then lets
 * gameState choose between the pause, the clock, the ready screen and the back key after an end.
 * CameraSlide, FreezeSweeps, LevelClock and LevelEnding keep only a reference to this component,
 * so its fields are how they pass results to each other. Button calls come in through the relays
 * and go straight to the hero.
 */
#include "game/level/LevelManager.h"

#include <algorithm>

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/enemies/Monster.h"
#include "game/level/ScoreEarnedText.h"
#include "game/world/WinningFlag.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameManager.h"
#include "game/services/AdManager.h"
#include "game/ui/OtherDialogsManager.h"
#include "game/world/RBPoint.h"
#include "game/world/MovableWorldObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace leapling {

// Belongs to the class and not to one level's component, so a value outlives the scene that set
// it. LevelEnding divides by it for the stars: a total left over from another level would give a
// wrong share.
int LevelManager::coinsThisLevel = 0;
// The parameters sent with each reported event, likewise shared by the whole class.
std::map<std::string, int> LevelManager::dict;

// The numbers must equal the enum's own values, because GameStateName looks a state up by its
// integer value and Reflect hands the same table to the gameState field. A new state needs an
// entry here. The table is built once, on the first call.
const lp::EnumNames& LevelManager::GameStatesNames() {
  static const lp::EnumNames names = {
      {"GettingReady", 1}, {"InGame", 2},  {"Dying", 3},       {"DeadScreen", 4}, {"PausedScreen", 5},
      {"Winning", 6},      {"WonScreen", 7}, {"BossWinning", 8}, {"Reborning", 9},
  };
  return names;
}

// A value missing from the table gives an empty string, so callers never get null.
const char* LevelManager::GameStateName(GameStates state) {
  const char* name = lp::EnumValueName(GameStatesNames(), static_cast<int>(state));
  return name ? name : "";
}

// The quoted names are separate from the members, so renaming a member does not change the name
// its value goes by. Field is also used for references that may be absent, such as winningFlag,
// which the freeze sweeps test for null, and for those found at run time, such as player.
void LevelManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Required("shootButton", shootButton);
  v.Required("shootImage", shootImage);
  v.Field("shootColor", shootColor);
  v.Field("bossHPPanel", bossHPPanel);
  v.Field("audioSource", audioSource);
  v.Required("gameUICanvas", gameUICanvas);
  v.Required("GameSecLeftText", GameSecLeftText);
  v.Required("scoreText", scoreText);
  v.Field("scoreTextAnim", scoreTextAnim);
  v.Required("coinsAvailableText", coinsAvailableText);
  v.Required("coinsObtainedText", coinsObtainedText);
  v.Field("coinsObtainedTextAnim", coinsObtainedTextAnim);
  v.Required("HurryUpObject", HurryUpObject);
  v.Required("HurryUpAnimator", HurryUpAnimator);
  v.Field("HurryUpAlready", HurryUpAlready);
  v.Field("HurryUpFlashing", HurryUpFlashing);
  v.Required("leftButton", leftButton);
  v.Required("rightButton", rightButton);
  v.Required("jumpButton", jumpButton);
  v.Field("scoreEarnedCanvasCount", scoreEarnedCanvasCount);
  v.Required("scoreEarnedCanvas", scoreEarnedCanvas);
  v.Field("scoreEarnedCanvases", scoreEarnedCanvases);
  v.Required("readyCanvas", readyCanvas);
  v.Required("levelNoText", levelNoText);
  v.Field("readyStayDuration", readyStayDuration);
  v.Field("readyStayLeft", readyStayLeft);
  v.Field("readyFadeDuration", readyFadeDuration);
  v.Field("readyFadeLeft", readyFadeLeft);
  v.Required("pausedPanel", pausedPanel);
  v.Required("soundButton", soundButton);
  v.Field("mutedSprite", mutedSprite);
  v.Field("unMutedSprite", unMutedSprite);
  v.Field("pauseCompleted", pauseCompleted);
  v.Required("gameOverPanel", gameOverPanel);
  v.Required("gameWonPanel", gameWonPanel);
  v.Required("wonCoinsObtainedText", wonCoinsObtainedText);
  v.Required("wonCoinsAvailableText", wonCoinsAvailableText);
  v.Required("wonScoreText", wonScoreText);
  v.Required("wonGemsText", wonGemsText);
  v.Required("otherDialogManagerObject", otherDialogManagerObject);
  v.Field("otherDialogsManager", otherDialogsManager);
  v.Field("loadingMenu", loadingMenu);
  v.Field("restarting", restarting);
  v.Field("loadingNextLevel", loadingNextLevel);
  v.Field("fadeCompleted", fadeCompleted);
  v.Required("fadePanel", fadePanel);
  v.Field("gameSoundManager", gameSoundManager);
  v.Field("gameMusicManager", gameMusicManager);
  v.Field("gameManager", gameManager);
  v.Field("winningFlag", winningFlag);
  v.Field("adManager", adManager);
  v.Field("player", player);
  v.Field("activator", activator);
  v.Field("leftShredder", leftShredder);
  v.Field("sweepingShredder", sweepingShredder);
  v.Field("activatorBoxCol", activatorBoxCol);
  v.Field("readyCanvasAnim", readyCanvasAnim);
  v.Field("monsters", monsters);
  v.Field("movingWorldObjects", movingWorldObjects);
  v.Field("scoreEarnedTexts", scoreEarnedTexts);
  v.Field("firstStart", firstStart);
  v.Field("levelNumber", levelNumber);
  v.Field("isWater", isWater);
  v.Field("GameSecLeftRunning", GameSecLeftRunning);
  v.Field("isTimeFrozen", isTimeFrozen);
  v.Field("coinsObtainedThisLevel", coinsObtainedThisLevel);
  v.Field("scoreObtainedInLevel", scoreObtainedInLevel);
  v.Enum("gameState", gameState, GameStatesNames());
  // The upper limit is the last index of numString, so each allowed starting time has a label of
  // its own and NumberString does not have to cut it down.
  v.Field("GameSecAllowed", GameSecAllowed, lp::FieldRange{0, kNumStrings - 1});
  v.Field("GameSecLeft", GameSecLeft);
  v.Field("NewGameSecLeft", NewGameSecLeft);
  v.Field("cameraMovable", cameraMovable);
  v.Field("starsEarned", starsEarned);
  v.Field("musicToPlay", musicToPlay);
  v.Field("toSuperPending", toSuperPending);
  v.Field("invinciblePending", invinciblePending);
  v.Field("bossAppeared", bossAppeared);
  v.Field("mainCam", mainCam);
  v.Required("askRatePanel", askRatePanel);
  v.Field("rebornTimes", rebornTimes);
  v.Field("rebornGems_base", rebornGems_base);
  v.Field("rebornGems_total", rebornGems_total);
  v.Field("rbPoints", rbPoints);
  v.Field("rbPoint_leftmost", rbPoint_leftmost);
  v.Field("isReborning", isReborning);
  v.Field("isLerping", isLerping);
  v.Field("isFinalLerping", isFinalLerping);
  v.Field("lerpSpeed", lerpSpeed);
  v.Required("gemIcon", gemIcon);
  v.Required("rebornText", rebornText);
  v.Field("isAskRatePending", isAskRatePending);
  v.Field("AskRateLeft", AskRateLeft);
}

// ---- The frame loop ----

void LevelManager::Update() {
  // Both slides run outside the switch because the state is not InGame while they are needed:
  // during a reborn it is still Dying until PlayerReborns changes it.
  if (isLerping) LerpCamera();
  if (isFinalLerping) FinalLerpCamera();
  ending_.AskRateStep(lp::Time::deltaTime());
  sceneChange_.Step();
  // Read once per frame and then judged by the state, so one press has one meaning: leave or step
  // back in the pause, open the pause in play, or act on the end panels.
  bool backPressed = lp::Input::GetKeyDown(lp::Key::Escape);
  switch (gameState) {
    case GameStates::PausedScreen:
      if (backPressed) pause_.BackInPause();
      break;
    case GameStates::InGame:
      // The clock is stepped only in this state, so the countdown stands still in the ready
      // screen, in the pause and after an end.
      clock_.Step();
      if (backPressed) PauseGame();
      break;
    case GameStates::GettingReady:
      ready_.Step(lp::Time::deltaTime());
      break;
    case GameStates::Dying:
    case GameStates::Winning:
    case GameStates::WonScreen:
      if (backPressed) pause_.BackAfterEnd();
      break;
    // DeadScreen, BossWinning and Reborning have no step of their own, and the back key does
    // nothing in them.
    default:
      break;
  }
}

// ---- The input relays ----

void LevelManager::SetPlayerJumpButtonDown() { player->JumpButtonDown(); }
void LevelManager::SetPlayerJumpButtonUp() { player->JumpButtonUp(); }
void LevelManager::SetPlayerShootButtonDown() { player->ShootButtonDown(); }
void LevelManager::SetPlayerShootButtonUp() { player->ShootButtonUp(); }
// Each direction has its own release relay, so the hero is told which of the two buttons was let
// go.
void LevelManager::SetPlayerIsMoveLeft() { player->SetIsMoveLeft(); }
void LevelManager::SetPlayerIsMoveRight() { player->SetIsMoveRight(); }
void LevelManager::SetPlayerNotMoveLeft() { player->SetNotMoveLeft(); }
void LevelManager::SetPlayerNotMoveRight() { player->SetNotMoveRight(); }

// ---- Shared by the level's rules ----

const std::string& LevelManager::NumberString(int value) const {
  // Out-of-range values take the nearest entry: -1 gives entry 0, and anything past the end gives
  // the last one. The result refers to the prepared string itself, so no text is built during
  // play.
  return numString[std::clamp(value, 0, kNumStrings - 1)];
}

// True hides the in-play interface, as at a win or a game over; false brings it back, as at the
// end of the reborn slide.
void LevelManager::SetInterfaceFadeOut(bool fadeOut) {
  gameUICanvas->GetComponent<lp::Animator>()->SetBool("isFadeOut", fadeOut);
}

void LevelManager::PlayClick() {
  // The setting is read at each click, so switching the sound off takes effect from the next one.
  if (gameManager->IsSoundEnabled) audioSource->Play();
}

void LevelManager::ReportEvent(const char* eventName) {
  lp::Analytics::Params params;
  // The whole dictionary goes with every event, in the order of its keys. Nothing is removed
  // afterwards, so an entry is sent again until it is changed or erased.
  for (const auto& [name, value] : dict) params.emplace_back(name, value);
  lp::Analytics::LogEvent(eventName, params);
}

}  // namespace leapling
