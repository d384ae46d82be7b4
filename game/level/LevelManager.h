#pragma once
// The controller of one level: its state, which every enemy and world object reads each
// frame; the ready phase; the countdown with its hurry-up warning and the death when the
// time runs out; freezing, pausing and resuming everything that moves; the back key in
// every state; the scene change once the fade panel has covered the screen; and the relays
// from the on-screen buttons to the hero.
//
// Exactly one per level scene, created before the level's coins and reward boxes (it
// resets `coinsThisLevel`, which they raise on their own creation). Times are seconds.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"


namespace lp {
class Animator;
class AudioSource;
class BoxCollider2D;
class Button;
class Camera;
class Image;
class Text;
}  // namespace lp

namespace leapling {

class GameManager;

class GameMusicManager;
class GameSoundManager;
class Monster;
class MovableWorldObject;
class PlayerController;

class LevelManager : public lp::Component {
  LP_COMPONENT(LevelManager)

 public:
  // The level's state; the values are fixed. DeadScreen, BossWinning and Reborning are
  // never entered.
  enum class GameStates {
    GettingReady = 1, InGame = 2, Dying = 3, DeadScreen = 4, PausedScreen = 5,
    Winning = 6, WonScreen = 7, BossWinning = 8, Reborning = 9,
  };
  static const lp::EnumNames& GameStatesNames();
  // The name of a state ("InGame"), or "" for a value outside the enumeration.
  static const char* GameStateName(GameStates state);

  // numString holds the numbers 0..kNumStrings-1, which bounds GameSecAllowed and the
  // number of coins a level may hold.
  static constexpr int kNumStrings = 350;

  // The in-play interface and its labels (scene data).
  lp::Button* shootButton = nullptr;
  lp::Image* shootImage = nullptr;
  lp::Color shootColor;
  lp::GameObject* bossHPPanel = nullptr;
  lp::AudioSource* audioSource = nullptr;  // own; plays the button click
  lp::GameObject* gameUICanvas = nullptr;  // bool "isFadeOut"; states "gameUI_tutorial", "gameUI_faded_in"
  lp::Text* GameSecLeftText = nullptr;
  lp::Text* scoreText = nullptr;
  lp::Animator* scoreTextAnim = nullptr;
  lp::Text* coinsAvailableText = nullptr;
  lp::Text* coinsObtainedText = nullptr;
  lp::Animator* coinsObtainedTextAnim = nullptr;
  lp::GameObject* HurryUpObject = nullptr;
  lp::Animator* HurryUpAnimator = nullptr;  // state "hurryup_flash"
  bool HurryUpAlready = false;
  bool HurryUpFlashing = false;

  // Floating score texts.
  int scoreEarnedCanvasCount = 8;
  lp::GameObject* scoreEarnedCanvas = nullptr;  // template
  std::vector<lp::GameObject*> scoreEarnedCanvases;

  // The ready screen.
  lp::GameObject* readyCanvas = nullptr;
  lp::Text* levelNoText = nullptr;
  float readyStayDuration = 1.5f, readyStayLeft = 0;
  float readyFadeDuration = 0.5f, readyFadeLeft = 0;

  // Panels.
  lp::GameObject* pausedPanel = nullptr;
  lp::Button* soundButton = nullptr;
  lp::SpriteRef mutedSprite, unMutedSprite;
  bool pauseCompleted = false;  // set by the pause panel when it has faded in
  lp::GameObject* gameOverPanel = nullptr;
  lp::GameObject* gameWonPanel = nullptr;
  lp::Text* wonCoinsObtainedText = nullptr;
  lp::Text* wonCoinsAvailableText = nullptr;
  lp::Text* wonScoreText = nullptr;
  lp::Text* wonGemsText = nullptr;
  lp::GameObject* otherDialogManagerObject = nullptr;
  // Which scene to load once the fade panel has covered the screen.
  bool loadingMenu = false, restarting = false, loadingNextLevel = false;
  bool fadeCompleted = false;  // set by the fade panel
  lp::GameObject* fadePanel = nullptr;

  // Found on creation.
  GameSoundManager* gameSoundManager = nullptr;
  GameMusicManager* gameMusicManager = nullptr;
  GameManager* gameManager = nullptr;
  PlayerController* player = nullptr;
  lp::GameObject* activator = nullptr;
  lp::GameObject* leftShredder = nullptr;
  lp::GameObject* sweepingShredder = nullptr;
  lp::BoxCollider2D* activatorBoxCol = nullptr;
  lp::Animator* readyCanvasAnim = nullptr;  // bool "isFading"
  lp::Camera* mainCam = nullptr;

  // The objects found by the last sweep.
  std::vector<Monster*> monsters;
  std::vector<MovableWorldObject*> movingWorldObjects;

  // Level settings and play state.
  bool firstStart = true;
  int levelNumber = 1;
  bool isWater = false;
  bool GameSecLeftRunning = false;
  bool isTimeFrozen = false;
  static int coinsThisLevel;  // coins the level holds, raised by coins and reward boxes
  int coinsObtainedThisLevel = 0;
  int scoreObtainedInLevel = 0;
  GameStates gameState = GameStates::GettingReady;
  int GameSecAllowed = 300;  // at most kNumStrings - 1
  float GameSecLeft = 0;
  float NewGameSecLeft = 0;
  bool cameraMovable = true;
  int starsEarned = 0;
  int musicToPlay = 1;
  bool toSuperPending = false, invinciblePending = false;
  bool bossAppeared = false;
  // Parameters of every analytics event of the level: {"level_no": levelNumber}.
  static std::map<std::string, int> dict;
  std::array<std::string, kNumStrings> numString;  // "000".."349", made on creation
  lp::GameObject* askRatePanel = nullptr;
  int rebornTimes = 0, rebornGems_base = 0, rebornGems_total = 0;
  bool isReborning = false;
  bool isLerping = false;
  bool isFinalLerping = false;
  float lerpSpeed = 15;  // units/s
  lp::GameObject* gemIcon = nullptr;
  lp::Text* rebornText = nullptr;
  bool isAskRatePending = false;
  float AskRateLeft = 0;
  // The reborn point the camera slides to (a marker object); chosen at a reborn.
  lp::GameObject* rbPoint_leftmost = nullptr;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Before the first frame: reports "LevelStarted", enters GettingReady, sets the labels,
  // shows the ready screen and freezes the level.
  void Initialization();
  // One step of the countdown by the frame time.
  void DecreaseGameSecleft();
  // One step of the camera slide to `rbPoint_leftmost` after a reborn.
  void LerpCamera();
  // The shoot button faded (alpha 0.4) and not interactive, or opaque and interactive.
  void HideShootButton();
  void ShowShootButton();

  // Relays of the on-screen buttons to the hero.
  void SetPlayerJumpButtonDown();
  void SetPlayerJumpButtonUp();
  void SetPlayerShootButtonDown();
  void SetPlayerShootButtonUp();
  void SetPlayerIsMoveLeft();
  void SetPlayerIsMoveRight();
  void SetPlayerNotMoveLeft();
  void SetPlayerNotMoveRight();

  // Freezing sweeps: each finds every active enemy, then every active world object, and
  // calls Freeze or Unfreeze. The pause and transition sweeps also switch the activation
  // area off and on; the pause sweeps leave everything to the transition sweeps while the
  // hero changes form. Lost and Won leave the activation area alone.
  void FreezeAllObjectsPause();
  void UnfreezeAllObjectsPause();
  void FreezeAllObjectsTransition();
  void UnfreezeAllObjectsTransition();
  void FreezeAllObjectsLost();
  void FreezeAllObjectsWon();
  void UnfreezeAppearedMonsterOnStart();

  // Pausing (only in InGame) and the way back, which ends in GameResumes when the in-play
  // interface has faded in again.
  void PauseGame();
  void UnPauseGame();
  void GameResumes();
  void GameResumesAfterTutorial();

  // The pause panel's sound button: flips the stored sound setting and mutes or unmutes
  // both players to match, swapping the button's picture.
  void SetSound();

  bool IsState(GameStates state) const { return gameState == state; }

 private:
  void FillNumStrings();
  void MakeScoreTextPool();
  void FindCameraChildren();
  void PlaceCameraChildren();
  void FindSceneObjects();
  void ShowInitialLabels();
  void ShowInitialPanels();
  void ApplySoundSetting();
  const std::string& NumberString(int value) const;
  void ReadyPhaseStep(float dt);
  void InGameStep();
  void LoadPendingScene();
  bool CloseTopDialog();
  void StartHurryUp();
  void SetShootButtonLook(float alpha, bool interactable);
  bool HeroChangingForm() const;
  void SetActivatorEnabled(bool enabled);
  void FreezeMovers();
  void UnfreezeMovers();
  bool TutorialDue() const;
  void ResumePlay();
  void ApplyPendingAddOns();
  void SetHurryUpSpeed(float speed);
  void SetFadeOut(bool value);
  void PlayClick();
  void ReportEvent(const char* eventName);

  lp::Vector3 leftViewportVector3, rightViewportVector3;
  lp::Vector2 moveCameraPosition{0.42f, 0};
  lp::Vector2 newCamPos;
};

}  // namespace leapling
