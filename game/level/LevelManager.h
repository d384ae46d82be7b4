#pragma once
// The controller of one level: the front that the rest of the level talks to. It holds
// the level's state, which every enemy and world object reads each frame, its settings
// and the references the level finds through it, and relays the on-screen buttons to the
// hero. Its rules live beside it, each in a class named for what it does:
//   LevelSetUp    creation and the set-up before the first frame
//   ReadyPhase    the ready screen before play
//   LevelClock    the countdown, the hurry-up warning, the death when the time runs out
//   FreezeSweeps  freezing and unfreezing everything that moves
//   LevelPause    pausing, the way back, resuming play (tutorial, add-ons), the back key
//   LevelScore    score and coins, their labels, the floating score texts
//   CameraSlide   the camera slides after a reborn and after the final boss
//   SceneChange   the scene to load once the fade panel has covered the screen
//   LevelEnding   the win, the stars, the rate prompt, game over, the reborn, leaving
//   PanelButtons  the panels' video, add-on, skins and link buttons
//
// Exactly one per level scene, created before the level's coins and reward boxes (it
// resets `coinsThisLevel`, which they raise on their own creation). Times are seconds.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/level/CameraSlide.h"
#include "game/level/FreezeSweeps.h"
#include "game/level/LevelClock.h"
#include "game/level/LevelEnding.h"
#include "game/level/LevelPause.h"
#include "game/level/LevelScore.h"
#include "game/level/LevelSetUp.h"
#include "game/level/PanelButtons.h"
#include "game/level/ReadyPhase.h"
#include "game/level/SceneChange.h"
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

class AdManager;
class GameManager;
class GameMusicManager;
class GameSoundManager;
class Monster;
class MovableWorldObject;
class OtherDialogsManager;
class PlayerController;
class ScoreEarnedText;
class WinningFlag;
class RBPoint;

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
  // The move and jump buttons, whose being held the hero follows when play resumes.
  lp::Button* leftButton = nullptr;
  lp::Button* rightButton = nullptr;
  lp::Button* jumpButton = nullptr;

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
  OtherDialogsManager* otherDialogsManager = nullptr;  // on otherDialogManagerObject
  // Which scene to load once the fade panel has covered the screen.
  bool loadingMenu = false, restarting = false, loadingNextLevel = false;
  bool fadeCompleted = false;  // set by the fade panel
  lp::GameObject* fadePanel = nullptr;

  // Found on creation.
  GameSoundManager* gameSoundManager = nullptr;
  GameMusicManager* gameMusicManager = nullptr;
  GameManager* gameManager = nullptr;
  AdManager* adManager = nullptr;
  PlayerController* player = nullptr;
  WinningFlag* winningFlag = nullptr;  // a level may have none (a boss ends it)
  lp::GameObject* activator = nullptr;
  lp::GameObject* leftShredder = nullptr;
  lp::GameObject* sweepingShredder = nullptr;
  lp::BoxCollider2D* activatorBoxCol = nullptr;
  lp::Animator* readyCanvasAnim = nullptr;  // bool "isFading"
  lp::Camera* mainCam = nullptr;

  // The objects found by the last sweep.
  std::vector<Monster*> monsters;
  std::vector<MovableWorldObject*> movingWorldObjects;
  std::vector<ScoreEarnedText*> scoreEarnedTexts;

  // Level settings and play state.
  bool firstStart = true;
  int levelNumber = 1;
  bool isWater = false;
  bool GameSecLeftRunning = false;
  bool isTimeFrozen = false;
  // Coins the level holds, shared by the class: 0 on the controller's creation, raised
  // by each coin and coin box on its own creation (so the controller is created first).
  static int coinsThisLevel;
  int coinsObtainedThisLevel = 0;
  int scoreObtainedInLevel = 0;
  GameStates gameState = GameStates::GettingReady;
  int GameSecAllowed = 300;  // at most kNumStrings - 1; more is a load error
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
  // The reborn points found at the last reborn, and the one the camera slides to.
  std::vector<RBPoint*> rbPoints;
  RBPoint* rbPoint_leftmost = nullptr;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override { setUp_.OnCreation(); }
  void Start() override { setUp_.BeforeFirstFrame(); }
  void Update() override;
  void OnApplicationPause(bool paused) override { pause_.OnApplicationPause(paused); }

  // Before the first frame: reports "LevelStarted", enters GettingReady, sets the labels,
  // shows the ready screen and freezes the level.
  void Initialization() { setUp_.Initialization(); }
  // One step of the countdown by the frame time.
  void DecreaseGameSecleft() { clock_.DecreaseGameSecleft(); }
  // One step of the camera slide to `rbPoint_leftmost` after a reborn.
  void LerpCamera() { slide_.LerpCamera(); }
  // One step of the camera slide after the final boss; at its end the hero walks on.
  void FinalLerpCamera() { slide_.FinalLerpCamera(); }
  // Score and coins (LevelScore.h).
  void IncreaseScore(int score) { score_.IncreaseScore(score); }
  void IncreaseScore(int score, const lp::Vector3& objectPos) { score_.IncreaseScore(score, objectPos); }
  void IncreaseCoin(int coinSize) { score_.IncreaseCoin(coinSize); }
  // The shoot button faded (alpha 0.4) and not interactive, or opaque and interactive.
  void HideShootButton() { setUp_.SetShootButtonLook(false); }
  void ShowShootButton() { setUp_.SetShootButtonLook(true); }

  // Relays of the on-screen buttons to the hero.
  void SetPlayerJumpButtonDown();
  void SetPlayerJumpButtonUp();
  void SetPlayerShootButtonDown();
  void SetPlayerShootButtonUp();
  void SetPlayerIsMoveLeft();
  void SetPlayerIsMoveRight();
  void SetPlayerNotMoveLeft();
  void SetPlayerNotMoveRight();

  // Freezing sweeps (FreezeSweeps.h says what each reaches).
  void FreezeAllObjectsPause() { sweeps_.FreezeAllObjectsPause(); }
  void UnfreezeAllObjectsPause() { sweeps_.UnfreezeAllObjectsPause(); }
  void FreezeAllObjectsTransition() { sweeps_.FreezeAllObjectsTransition(); }
  void UnfreezeAllObjectsTransition() { sweeps_.UnfreezeAllObjectsTransition(); }
  void FreezeAllObjectsLost() { sweeps_.FreezeAllObjectsLost(); }
  void FreezeAllObjectsWon() { sweeps_.FreezeAllObjectsWon(); }
  void UnfreezeAppearedMonsterOnStart() { sweeps_.UnfreezeAppearedMonsterOnStart(); }

  // Pausing (only in InGame) and the way back, which ends in GameResumes when the in-play
  // interface has faded in again.
  void PauseGame() { pause_.PauseGame(); }
  void UnPauseGame() { pause_.UnPauseGame(); }
  void GameResumes() { pause_.GameResumes(); }
  void GameResumesAfterTutorial() { pause_.GameResumesAfterTutorial(); }
  // The first level's tutorial is on screen, waiting for its button (or a key).
  bool TutorialShowing() const { return pause_.TutorialShowing(); }

  // The pause panel's sound button: flips the stored sound setting and mutes or unmutes
  // both players to match, swapping the button's picture.
  void SetSound() { setUp_.SetSound(); }

  // The end of the level (LevelEnding.h).
  void ReachedWinningFlag() { ending_.ReachedWinningFlag(); }
  void GetGameWonShowStars() { ending_.GetGameWonShowStars(); }
  void GameOverStarts() { ending_.GameOverStarts(); }
  // As the hero starts dying, after GameOverStarts: the reborn button's price and label.
  void OfferReborn() { ending_.OfferReborn(); }
  void Rebornclicked() { ending_.Rebornclicked(); }
  void PlayerReborns() { ending_.PlayerReborns(); }
  void StartRestart() { ending_.StartRestart(); }
  void StartNextLevel() { ending_.StartNextLevel(); }
  void StartLoadMenu() { ending_.StartLoadMenu(); }
  void ShowAskRatePanel() { ending_.ShowAskRatePanel(); }
  void AskRatePanelYes() { ending_.AskRatePanelYes(); }
  void AskRatePanelNo() { ending_.AskRatePanelNo(); }

  // The panels' other buttons (PanelButtons.h).
  void OpenLink(const std::string& linkName) { buttons_.OpenLink(linkName); }
  void ViewAdPressed() { buttons_.ViewAdPressed(); }
  void ViewAdPressedReborn() { buttons_.ViewAdPressedReborn(); }
  void AddOnWithPause() { buttons_.AddOnWithPause(); }
  void AddOnWithoutPause() { buttons_.AddOnWithoutPause(); }
  void SkinButtonPressed() { buttons_.SkinButtonPressed(); }

  bool IsState(GameStates state) const { return gameState == state; }
  // The label text of `value` (0..kNumStrings-1) with at least three digits.
  const std::string& NumberString(int value) const;
  // Sets the in-play interface's "isFadeOut".
  void SetInterfaceFadeOut(bool fadeOut);
  // The button click, when sound is on.
  void PlayClick();
  // Reports an analytics event with the level's parameters (`dict`).
  void ReportEvent(const char* eventName);

 private:
  friend class CameraSlide;
  friend class LevelEnding;
  friend class LevelPause;
  friend class LevelScore;
  friend class LevelSetUp;
  LevelSetUp setUp_{*this};
  ReadyPhase ready_{*this};
  LevelClock clock_{*this};
  FreezeSweeps sweeps_{*this};
  LevelPause pause_{*this};
  LevelScore score_{*this};
  CameraSlide slide_{*this};
  SceneChange sceneChange_{*this};
  LevelEnding ending_{*this};
  PanelButtons buttons_{*this};

  lp::Vector3 leftViewportVector3, rightViewportVector3;
  lp::Vector2 moveCameraPosition{0.42f, 0};
  lp::Vector2 newCamPos;
};

}  // namespace leapling
