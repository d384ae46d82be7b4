#include "game/level/LevelManager.h"

#include <algorithm>

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/enemies/Monster.h"
#include "game/level/LevelNumbers.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameManager.h"
#include "game/services/AnalyticsEvents.h"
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

int LevelManager::coinsThisLevel = 0;
std::map<std::string, int> LevelManager::dict;

namespace {

// Offsets of the camera's children from the view's edges, in units.
constexpr float kActivatorBeyondRightEdge = 0.7f;
constexpr float kSweepingShredderBeyondRightEdge = 3.5f;
constexpr float kLeftShredderBehindLeftEdge = 2.5f;
// Below this many whole seconds left the hurry-up warning starts.
constexpr int kHurryUpSeconds = 50;
// The level runs out when the time left is not greater than this.
constexpr float kTimeOutAt = -1.f;
constexpr float kShootButtonFadedAlpha = 0.4f;

const char* const kMenuScene = "0B";

lp::Animator* AnimatorOf(lp::GameObject* object) {
  return object ? object->GetComponent<lp::Animator>() : nullptr;
}

template <class T>
T* ComponentOfObjectNamed(lp::World& world, const char* name) {
  lp::GameObject* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

void SetActive(lp::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetLabel(lp::Text* label, const std::string& text) {
  if (label) label->text = text;
}

lp::Animator* AnimatorOfLabel(lp::Text* label) { return label ? label->GetComponent<lp::Animator>() : nullptr; }

}  // namespace

const lp::EnumNames& LevelManager::GameStatesNames() {
  static const lp::EnumNames names = {
      {"GettingReady", 1}, {"InGame", 2},  {"Dying", 3},       {"DeadScreen", 4}, {"PausedScreen", 5},
      {"Winning", 6},      {"WonScreen", 7}, {"BossWinning", 8}, {"Reborning", 9},
  };
  return names;
}

const char* LevelManager::GameStateName(GameStates state) {
  const char* name = lp::EnumValueName(GameStatesNames(), static_cast<int>(state));
  return name ? name : "";
}

void LevelManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("shootButton", shootButton);
  v.Field("shootImage", shootImage);
  v.Field("shootColor", shootColor);
  v.Field("bossHPPanel", bossHPPanel);
  v.Field("audioSource", audioSource);
  v.Field("gameUICanvas", gameUICanvas);
  v.Field("GameSecLeftText", GameSecLeftText);
  v.Field("scoreText", scoreText);
  v.Field("scoreTextAnim", scoreTextAnim);
  v.Field("coinsAvailableText", coinsAvailableText);
  v.Field("coinsObtainedText", coinsObtainedText);
  v.Field("coinsObtainedTextAnim", coinsObtainedTextAnim);
  v.Field("HurryUpObject", HurryUpObject);
  v.Field("HurryUpAnimator", HurryUpAnimator);
  v.Field("HurryUpAlready", HurryUpAlready);
  v.Field("HurryUpFlashing", HurryUpFlashing);
  v.Field("scoreEarnedCanvasCount", scoreEarnedCanvasCount);
  v.Field("scoreEarnedCanvas", scoreEarnedCanvas);
  v.Field("scoreEarnedCanvases", scoreEarnedCanvases);
  v.Field("readyCanvas", readyCanvas);
  v.Field("levelNoText", levelNoText);
  v.Field("readyStayDuration", readyStayDuration);
  v.Field("readyStayLeft", readyStayLeft);
  v.Field("readyFadeDuration", readyFadeDuration);
  v.Field("readyFadeLeft", readyFadeLeft);
  v.Field("pausedPanel", pausedPanel);
  v.Field("soundButton", soundButton);
  v.Field("mutedSprite", mutedSprite);
  v.Field("unMutedSprite", unMutedSprite);
  v.Field("pauseCompleted", pauseCompleted);
  v.Field("gameOverPanel", gameOverPanel);
  v.Field("gameWonPanel", gameWonPanel);
  v.Field("wonCoinsObtainedText", wonCoinsObtainedText);
  v.Field("wonCoinsAvailableText", wonCoinsAvailableText);
  v.Field("wonScoreText", wonScoreText);
  v.Field("wonGemsText", wonGemsText);
  v.Field("otherDialogManagerObject", otherDialogManagerObject);
  v.Field("loadingMenu", loadingMenu);
  v.Field("restarting", restarting);
  v.Field("loadingNextLevel", loadingNextLevel);
  v.Field("fadeCompleted", fadeCompleted);
  v.Field("fadePanel", fadePanel);
  v.Field("gameSoundManager", gameSoundManager);
  v.Field("gameMusicManager", gameMusicManager);
  v.Field("gameManager", gameManager);
  v.Field("player", player);
  v.Field("activator", activator);
  v.Field("leftShredder", leftShredder);
  v.Field("sweepingShredder", sweepingShredder);
  v.Field("activatorBoxCol", activatorBoxCol);
  v.Field("readyCanvasAnim", readyCanvasAnim);
  v.Field("monsters", monsters);
  v.Field("movingWorldObjects", movingWorldObjects);
  v.Field("firstStart", firstStart);
  v.Field("levelNumber", levelNumber);
  v.Field("isWater", isWater);
  v.Field("GameSecLeftRunning", GameSecLeftRunning);
  v.Field("isTimeFrozen", isTimeFrozen);
  v.Field("coinsObtainedThisLevel", coinsObtainedThisLevel);
  v.Field("scoreObtainedInLevel", scoreObtainedInLevel);
  v.Enum("gameState", gameState, GameStatesNames());
  v.Field("GameSecAllowed", GameSecAllowed);
  v.Field("GameSecLeft", GameSecLeft);
  v.Field("NewGameSecLeft", NewGameSecLeft);
  v.Field("cameraMovable", cameraMovable);
  v.Field("starsEarned", starsEarned);
  v.Field("musicToPlay", musicToPlay);
  v.Field("toSuperPending", toSuperPending);
  v.Field("invinciblePending", invinciblePending);
  v.Field("bossAppeared", bossAppeared);
  v.Field("mainCam", mainCam);
  v.Field("askRatePanel", askRatePanel);
  v.Field("rebornTimes", rebornTimes);
  v.Field("rebornGems_base", rebornGems_base);
  v.Field("rebornGems_total", rebornGems_total);
  v.Field("rbPoint_leftmost", rbPoint_leftmost);
  v.Field("isReborning", isReborning);
  v.Field("isLerping", isLerping);
  v.Field("isFinalLerping", isFinalLerping);
  v.Field("lerpSpeed", lerpSpeed);
  v.Field("gemIcon", gemIcon);
  v.Field("rebornText", rebornText);
  v.Field("isAskRatePending", isAskRatePending);
  v.Field("AskRateLeft", AskRateLeft);
}

// ---- Creation and the set-up before the first frame ----

void LevelManager::Awake() {
  FillNumStrings();
  mainCam = lp::Camera::MainIn(*world());
  coinsThisLevel = 0;
  MakeScoreTextPool();
  FindCameraChildren();
  PlaceCameraChildren();
  FindSceneObjects();
  HurryUpAlready = false;
  HurryUpFlashing = false;
  SetActive(HurryUpObject, false);
  bossAppeared = false;
  isAskRatePending = false;
}

void LevelManager::FillNumStrings() {
  for (int i = 0; i < kNumStrings; ++i) numString[i] = LevelNumbers::Padded(i, 3);
}

void LevelManager::MakeScoreTextPool() {
  scoreEarnedCanvases.clear();
  if (!scoreEarnedCanvas) return;
  for (int i = 0; i < scoreEarnedCanvasCount; ++i) {
    auto copy = lp::World::DeepCopy(*scoreEarnedCanvas);
    copy->SetActive(false);
    scoreEarnedCanvases.push_back(world()->Adopt(std::move(copy)));
  }
}

void LevelManager::FindCameraChildren() {
  lp::GameObject* camera = mainCam ? mainCam->gameObject() : nullptr;
  if (!camera) return;
  activator = camera->FindChild("Activator");
  leftShredder = camera->FindChild("LeftShredder");
  sweepingShredder = camera->FindChild("SweepingShredder");
  activatorBoxCol = activator ? activator->GetComponent<lp::BoxCollider2D>() : nullptr;
}

void LevelManager::PlaceCameraChildren() {
  if (!mainCam) return;
  rightViewportVector3 = mainCam->ViewportToWorldPoint({1, 0, 0});
  leftViewportVector3 = mainCam->ViewportToWorldPoint({0, 0, 0});
  if (activator) {
    lp::Transform* t = activator->transform();
    t->SetPosition({rightViewportVector3.x + kActivatorBeyondRightEdge, t->position().y, 0});
  }
  if (sweepingShredder) {
    float y = activator ? activator->transform()->position().y : sweepingShredder->transform()->position().y;
    sweepingShredder->transform()->SetPosition({rightViewportVector3.x + kSweepingShredderBeyondRightEdge, y, 0});
  }
  if (leftShredder) {
    lp::Transform* t = leftShredder->transform();
    t->SetPosition({leftViewportVector3.x - kLeftShredderBehindLeftEdge, t->position().y, 0});
  }
}

void LevelManager::FindSceneObjects() {
  lp::World& w = *world();
  audioSource = GetComponent<lp::AudioSource>();
  player = w.FindObjectOfType<PlayerController>();
  gameSoundManager = ComponentOfObjectNamed<GameSoundManager>(w, "GameSoundManager");
  // The live instances win over the copies this scene brought, which destroy themselves.
  gameManager = GameManager::instance ? GameManager::instance : ComponentOfObjectNamed<GameManager>(w, "GameManager");
  gameMusicManager = GameMusicManager::instance ? GameMusicManager::instance
                                                : ComponentOfObjectNamed<GameMusicManager>(w, "GameMusicManager");
  readyCanvasAnim = readyCanvas ? readyCanvas->GetComponentInChildren<lp::Animator>(true) : nullptr;
}

void LevelManager::Start() {
  Initialization();
  SetActive(bossHPPanel, false);
}

void LevelManager::Initialization() {
  dict[AnalyticsEvents::kLevelNumberParameter] = levelNumber;
  ReportEvent(AnalyticsEvents::kLevelStarted);

  scoreObtainedInLevel = 0;
  gameState = GameStates::GettingReady;
  GameSecLeftRunning = false;
  isTimeFrozen = false;
  GameSecLeft = static_cast<float>(GameSecAllowed);
  coinsObtainedThisLevel = 0;

  ShowInitialLabels();
  ShowInitialPanels();

  FreezeAllObjectsPause();
  if (player) player->FreezeOnPause();

  readyStayLeft = readyStayDuration;
  readyFadeLeft = readyFadeDuration;

  ApplySoundSetting();
  if (gameMusicManager) gameMusicManager->Stop();

  toSuperPending = false;
  invinciblePending = false;
  rebornTimes = 0;
  rebornGems_base = LevelNumbers::RebornGemsBase(levelNumber);
}

const std::string& LevelManager::NumberString(int value) const {
  return numString[std::clamp(value, 0, kNumStrings - 1)];
}

void LevelManager::ShowInitialLabels() {
  SetLabel(GameSecLeftText, NumberString(static_cast<int>(GameSecLeft)));
  SetLabel(scoreText, LevelNumbers::Padded(scoreObtainedInLevel, 6));
  SetLabel(coinsObtainedText, NumberString(coinsObtainedThisLevel));
  SetLabel(coinsAvailableText, NumberString(coinsThisLevel));
  coinsObtainedTextAnim = AnimatorOfLabel(coinsObtainedText);
  scoreTextAnim = AnimatorOfLabel(scoreText);
  SetLabel(levelNoText, "Level " + std::to_string(levelNumber));
}

void LevelManager::ShowInitialPanels() {
  SetActive(readyCanvas, true);
  SetActive(gameUICanvas, false);
  SetActive(pausedPanel, false);
  SetActive(gameWonPanel, false);
  SetActive(gameOverPanel, false);
  SetActive(otherDialogManagerObject, true);
  SetActive(fadePanel, true);
}

void LevelManager::ApplySoundSetting() {
  bool soundOn = !gameManager || gameManager->IsSoundEnabled;
  if (lp::Image* look = soundButton ? soundButton->GetComponent<lp::Image>() : nullptr)
    look->sprite = soundOn ? unMutedSprite : mutedSprite;
  if (gameSoundManager) soundOn ? gameSoundManager->Unmute() : gameSoundManager->Mute();
  if (gameMusicManager) soundOn ? gameMusicManager->Unmute() : gameMusicManager->Mute();
}

void LevelManager::SetSound() {
  if (gameManager) gameManager->TurnSound();
  ApplySoundSetting();
}

// ---- The frame loop ----

void LevelManager::Update() {
  float dt = lp::Time::deltaTime();
  if (isLerping) LerpCamera();
  if (fadeCompleted) LoadPendingScene();
  bool backPressed = lp::Input::GetKeyDown(lp::Key::Escape);
  switch (gameState) {
    case GameStates::PausedScreen:
      if (pauseCompleted && backPressed && !CloseTopDialog()) UnPauseGame();
      break;
    case GameStates::InGame:
      InGameStep();
      if (backPressed) PauseGame();
      break;
    case GameStates::GettingReady:
      ReadyPhaseStep(dt);
      break;
    case GameStates::Dying:
    case GameStates::Winning:
    case GameStates::WonScreen:
      if (backPressed) CloseTopDialog();
      break;
    default:
      break;
  }
}

void LevelManager::LoadPendingScene() {
  lp::World& w = *world();
  // Asked again every frame until the scene is replaced, as the load happens at the end
  // of the frame.
  if (restarting)
    w.LoadScene(w.activeSceneName());
  else if (loadingMenu)
    w.LoadScene(kMenuScene);
  else if (loadingNextLevel)
    w.LoadScene(w.activeSceneBuildIndex() + 1);
}

bool LevelManager::CloseTopDialog() {
  // The gems, skins and add-on dialogs come with their own controller; until a level
  // scene has one, no dialog can be open and the key is not swallowed.
  return false;
}

void LevelManager::InGameStep() {
  if (!(GameSecLeft > kTimeOutAt)) {
    if (player) player->Starts_Dying();
  } else if (GameSecLeftRunning && !isTimeFrozen) {
    DecreaseGameSecleft();
  }
}

void LevelManager::ReadyPhaseStep(float dt) {
  if (readyStayLeft > 0) {
    readyStayLeft -= dt;
    if (readyStayLeft <= 0)
      if (readyCanvasAnim) readyCanvasAnim->SetBool("isFading", true);
  } else if (readyFadeLeft > 0) {
    readyFadeLeft -= dt;
    if (readyFadeLeft <= 0) {
      SetActive(readyCanvas, false);
      SetActive(gameUICanvas, true);
    }
  }
}

void LevelManager::DecreaseGameSecleft() {
  NewGameSecLeft = GameSecLeft - lp::Time::deltaTime();
  int wholeOld = static_cast<int>(GameSecLeft);  // truncation toward zero
  int wholeNew = static_cast<int>(NewGameSecLeft);
  if (wholeOld != wholeNew) SetLabel(GameSecLeftText, NumberString(wholeOld));
  GameSecLeft = NewGameSecLeft;
  if (wholeNew < kHurryUpSeconds && !HurryUpAlready) StartHurryUp();
}

void LevelManager::StartHurryUp() {
  SetActive(HurryUpObject, true);
  if (HurryUpAnimator) HurryUpAnimator->Play("hurryup_flash");
  if (gameSoundManager) gameSoundManager->Play("clockTicking");
  HurryUpAlready = true;
  HurryUpFlashing = true;
}

void LevelManager::LerpCamera() {
  if (!mainCam) return;
  lp::Vector3 aim = mainCam->ViewportToWorldPoint({moveCameraPosition.x, moveCameraPosition.y, 0});
  lp::Transform* cam = mainCam->gameObject()->transform();
  if (rbPoint_leftmost && rbPoint_leftmost->transform()->position().x > aim.x) {
    newCamPos = cam->position().xy();
    newCamPos.x += lerpSpeed * lp::Time::deltaTime();
    cam->SetPosition({newCamPos.x, newCamPos.y, 0});
    return;
  }
  isLerping = false;
  SetFadeOut(false);
}

// ---- The shoot button and the input relays ----

void LevelManager::HideShootButton() { SetShootButtonLook(kShootButtonFadedAlpha, false); }

void LevelManager::ShowShootButton() { SetShootButtonLook(1.f, true); }

void LevelManager::SetShootButtonLook(float alpha, bool interactable) {
  if (shootImage) {
    shootColor = shootImage->color;
    shootColor.a = alpha;
    shootImage->color = shootColor;
  }
  if (shootButton) shootButton->SetInteractable(interactable);
}

void LevelManager::SetPlayerJumpButtonDown() { if (player) player->JumpButtonDown(); }
void LevelManager::SetPlayerJumpButtonUp() { if (player) player->JumpButtonUp(); }
void LevelManager::SetPlayerShootButtonDown() { if (player) player->ShootButtonDown(); }
void LevelManager::SetPlayerShootButtonUp() { if (player) player->ShootButtonUp(); }
void LevelManager::SetPlayerIsMoveLeft() { if (player) player->SetIsMoveLeft(); }
void LevelManager::SetPlayerIsMoveRight() { if (player) player->SetIsMoveRight(); }
void LevelManager::SetPlayerNotMoveLeft() { if (player) player->SetNotMoveLeft(); }
void LevelManager::SetPlayerNotMoveRight() { if (player) player->SetNotMoveRight(); }

// ---- Freezing sweeps ----

bool LevelManager::HeroChangingForm() const { return player && player->isTransitionFrozen; }

void LevelManager::SetActivatorEnabled(bool enabled) {
  if (activatorBoxCol) activatorBoxCol->SetEnabled(enabled);
}

void LevelManager::FreezeMovers() {
  monsters = world()->FindObjectsOfType<Monster>();
  for (Monster* m : monsters) m->Freeze();
  movingWorldObjects = world()->FindObjectsOfType<MovableWorldObject>();
  for (MovableWorldObject* o : movingWorldObjects) o->Freeze();
}

void LevelManager::UnfreezeMovers() {
  monsters = world()->FindObjectsOfType<Monster>();
  for (Monster* m : monsters) m->Unfreeze();
  movingWorldObjects = world()->FindObjectsOfType<MovableWorldObject>();
  for (MovableWorldObject* o : movingWorldObjects) o->Unfreeze();
}

void LevelManager::FreezeAllObjectsPause() {
  // During a form change the transition sweep has frozen everything already.
  if (!HeroChangingForm()) FreezeAllObjectsTransition();
}

void LevelManager::UnfreezeAllObjectsPause() {
  // A form change keeps the level frozen until it ends.
  if (!HeroChangingForm()) UnfreezeAllObjectsTransition();
}

void LevelManager::FreezeAllObjectsTransition() {
  SetActivatorEnabled(false);
  FreezeMovers();
}

void LevelManager::UnfreezeAllObjectsTransition() {
  SetActivatorEnabled(true);
  UnfreezeMovers();
}

void LevelManager::FreezeAllObjectsLost() { FreezeMovers(); }

void LevelManager::FreezeAllObjectsWon() { FreezeMovers(); }

void LevelManager::UnfreezeAppearedMonsterOnStart() {
  if (!activator) return;
  float activatorX = activator->transform()->position().x;
  monsters = world()->FindObjectsOfType<Monster>();
  for (Monster* m : monsters) {
    lp::GameObject* body = m->gameObject()->parent();
    float x = (body ? body : m->gameObject())->transform()->position().x;
    if (x < activatorX) {
      m->appeared = true;
      m->Unfreeze();
    }
  }
}

// ---- Pause and resume ----

void LevelManager::OnApplicationPause(bool /*paused*/) {
  // Coming back does not resume either: the player resumes from the pause panel.
  if (gameState == GameStates::InGame) PauseGame();
}

void LevelManager::PauseGame() {
  if (gameState != GameStates::InGame) return;
  gameState = GameStates::PausedScreen;
  pauseCompleted = false;
  GameSecLeftRunning = false;
  if (player) player->FreezeOnPause();
  FreezeAllObjectsPause();
  if (gameSoundManager) gameSoundManager->Pause();
  if (gameMusicManager) gameMusicManager->Pause();
  SetActive(pausedPanel, true);
  if (lp::Animator* anim = AnimatorOf(pausedPanel)) anim->SetBool("isFadeIn", true);
  SetFadeOut(true);
  SetHurryUpSpeed(0);
}

void LevelManager::UnPauseGame() {
  PlayClick();
  SetFadeOut(false);
  if (pausedPanel && pausedPanel->activeSelf())
    if (lp::Animator* anim = AnimatorOf(pausedPanel)) anim->SetBool("isFadeIn", false);
}

bool LevelManager::TutorialDue() const {
  return gameManager && gameManager->levelsUnlocked == 1 && levelNumber == 1 && !gameManager->viewedTutorial;
}

void LevelManager::GameResumes() {
  if (TutorialDue()) {
    if (lp::Animator* anim = AnimatorOf(gameUICanvas)) anim->Play("gameUI_tutorial");
    gameManager->ViewedTutorial();
    return;
  }
  ResumePlay();
}

void LevelManager::GameResumesAfterTutorial() {
  ReportEvent(AnalyticsEvents::kTutorialEnded);
  PlayClick();
  if (lp::Animator* anim = AnimatorOf(gameUICanvas)) anim->Play("gameUI_faded_in");
  ResumePlay();
}

void LevelManager::ResumePlay() {
  if (firstStart) {
    UnfreezeAppearedMonsterOnStart();
    if (gameMusicManager) gameMusicManager->Play(musicToPlay);
    firstStart = false;
  } else if (gameMusicManager) {
    gameMusicManager->Resume();
  }
  gameState = GameStates::InGame;
  UnfreezeAllObjectsPause();
  if (player) player->UnfreezeAfterPause();
  GameSecLeftRunning = true;
  if (gameSoundManager) gameSoundManager->UnPause();
  ApplyPendingAddOns();
  SetHurryUpSpeed(1);
}

void LevelManager::ApplyPendingAddOns() {
  if ((toSuperPending || invinciblePending) && gameSoundManager) gameSoundManager->Play("TransitUp");
  if (toSuperPending) {
    if (player && player->playerState == PlayerController::PlayerStates::Normal) player->UpgradeToSuper();
    toSuperPending = false;
  }
  if (invinciblePending) {
    if (player) player->SetInvincible();
    invinciblePending = false;
  }
}

void LevelManager::SetHurryUpSpeed(float speed) {
  if (HurryUpFlashing && HurryUpAnimator) HurryUpAnimator->speed = speed;
}

// ---- Helpers shared by the loop and the pause ----

void LevelManager::SetFadeOut(bool value) {
  if (lp::Animator* anim = AnimatorOf(gameUICanvas)) anim->SetBool("isFadeOut", value);
}

void LevelManager::PlayClick() {
  if (gameManager && gameManager->IsSoundEnabled && audioSource) audioSource->Play();
}

void LevelManager::ReportEvent(const char* eventName) {
  lp::Analytics::Params params;
  for (const auto& [name, value] : dict) params.emplace_back(name, value);
  lp::Analytics::LogEvent(eventName, params);
}

}  // namespace leapling
