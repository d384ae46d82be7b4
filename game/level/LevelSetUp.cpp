/*
 * Fills in a LevelManager in two stages, holding nothing itself but the reference to it.
 * OnCreation finds the camera and the scene's objects and stores the pointers in the level;
 * BeforeFirstFrame then resets the counters, writes them to the labels and leaves the level frozen
 * behind the ready screen. The second stage dereferences pointers that the first one stored, so
 * their order is fixed. SetSound and SetShootButtonLook stand outside this sequence and work on
 * the same level fields.
 */
#include "game/level/LevelSetUp.h"

#include <cassert>

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelNumbers.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/world/WinningFlag.h"
#include "game/ui/OtherDialogsManager.h"
#include "game/ui/SoundToggle.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace leapling {

namespace {

// Offsets of the camera's children from the view's edges, in units.
constexpr float kActivatorBeyondRightEdge = 0.7f;
constexpr float kSweepingShredderBeyondRightEdge = 3.5f;
constexpr float kLeftShredderBehindLeftEdge = 2.5f;
constexpr float kShootButtonFadedAlpha = 0.4f;

// A name that matches no object gives null instead of a failed call, so the caller decides whether
// the reference is required.
template <class T>
T* ComponentOfObjectNamed(lp::World& world, const char* name) {
  lp::GameObject* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The live instance of the world (LiveInstance), else the one on the object of that name.
template <class T>
T* LiveOrNamed(lp::World& world, const char* name) {
  T* live = T::InstanceIn(world);
  return live ? live : ComponentOfObjectNamed<T>(world, name);
}

lp::GameObject* CameraChild(lp::Camera& camera, const char* name) {
  lp::GameObject* child = camera.gameObject()->FindChild(name);
  assert(child && "the level shell's main camera has the children Activator, LeftShredder and SweepingShredder");
  return child;
}

}  // namespace

// The order matters: the camera must be found before its children are looked up, and the children
// before they are placed.
void LevelSetUp::OnCreation() {
  LevelManager& l = level_;
  FillNumStrings();
  l.mainCam = lp::Camera::MainIn(*l.world());
  assert(l.mainCam && "a level scene has a main camera");
  // This count is static and outlives the scene. Without the reset, the value of the level played
  // before would still be in it when ShowInitialLabels writes the coins available.
  LevelManager::coinsThisLevel = 0;
  l.score_.MakePool();
  FindCameraChildren();
  PlaceCameraChildren();
  FindSceneObjects();
  l.HurryUpAlready = false;
  l.HurryUpFlashing = false;
  l.HurryUpObject->SetActive(false);
  l.bossAppeared = false;
  l.isAskRatePending = false;
}

void LevelSetUp::FillNumStrings() {
  // Index and value are the same, so the text for 7 is at index 7. A value of kNumStrings or more
  // has no entry here.
  for (int i = 0; i < LevelManager::kNumStrings; ++i) level_.numString[i] = LevelNumbers::Padded(i, 3);
}

void LevelSetUp::FindCameraChildren() {
  LevelManager& l = level_;
  l.activator = CameraChild(*l.mainCam, "Activator");
  l.leftShredder = CameraChild(*l.mainCam, "LeftShredder");
  l.sweepingShredder = CameraChild(*l.mainCam, "SweepingShredder");
  l.activatorBoxCol = l.activator->GetComponent<lp::BoxCollider2D>();
  assert(l.activatorBoxCol && "the activation area has a box collider");
}

// The distances are measured from the view's real edges, so they hold for every screen width. With
// the right edge at x = 10 and the left at -10, the activator goes to 10.7, the sweeping shredder
// to 13.5 and the left shredder to -12.5. The sweeping shredder takes the activator's height,
// while the left one keeps its own.
void LevelSetUp::PlaceCameraChildren() {
  LevelManager& l = level_;
  l.rightViewportVector3 = l.mainCam->ViewportToWorldPoint({1, 0, 0});
  l.leftViewportVector3 = l.mainCam->ViewportToWorldPoint({0, 0, 0});
  lp::Transform* activator = l.activator->transform();
  activator->SetPosition({l.rightViewportVector3.x + kActivatorBeyondRightEdge, activator->position().y, 0});
  l.sweepingShredder->transform()->SetPosition(
      {l.rightViewportVector3.x + kSweepingShredderBeyondRightEdge, activator->position().y, 0});
  lp::Transform* left = l.leftShredder->transform();
  left->SetPosition({l.leftViewportVector3.x - kLeftShredderBehindLeftEdge, left->position().y, 0});
}

void LevelSetUp::FindSceneObjects() {
  LevelManager& l = level_;
  lp::World& w = *l.world();
  l.audioSource = l.GetComponent<lp::AudioSource>();
  // The map loader lets no level load without exactly one hero.
  l.player = w.FindObjectOfType<PlayerController>();
  // The flag is not among the references asserted below, so code that uses it can't rely on this
  // method for a non-null pointer.
  l.winningFlag = w.FindObjectOfType<WinningFlag>();
  l.gameSoundManager = ComponentOfObjectNamed<GameSoundManager>(w, "GameSoundManager");
  // The live instances win over the copies this scene brought, which destroy themselves.
  l.gameManager = LiveOrNamed<GameManager>(w, "GameManager");
  l.gameMusicManager = LiveOrNamed<GameMusicManager>(w, "GameMusicManager");
  l.adManager = LiveOrNamed<AdManager>(w, "AdManager");
  l.otherDialogsManager = l.otherDialogManagerObject->GetComponent<OtherDialogsManager>();
  l.readyCanvasAnim = l.readyCanvas->GetComponentInChildren<lp::Animator>(true);
  // One check after all the lookups stops a badly built scene here, before Initialization uses
  // these pointers.
  assert(l.audioSource && l.player && l.gameSoundManager && l.gameManager && l.gameMusicManager && l.adManager &&
         l.otherDialogsManager && l.readyCanvasAnim &&
         "the level shell holds the players, the store, the video client, the dialogs and an animated ready screen");
}

// The boss panel is optional: a level that wires none leaves the pointer null and skips this step.
void LevelSetUp::BeforeFirstFrame() {
  Initialization();
  if (level_.bossHPPanel) level_.bossHPPanel->SetActive(false);
}

// The counters are set before ShowInitialLabels because the labels are written from them. With
// GameSecAllowed at 300, GameSecLeft becomes 300.0 and the time label is made from 300.
void LevelSetUp::Initialization() {
  LevelManager& l = level_;
  // The table is static, so this level's number has to replace the previous one before the start
  // is reported.
  LevelManager::dict[AnalyticsEvents::kLevelNumberParameter] = l.levelNumber;
  l.ReportEvent(AnalyticsEvents::kLevelStarted);

  l.scoreObtainedInLevel = 0;
  l.gameState = LevelManager::GameStates::GettingReady;
  l.GameSecLeftRunning = false;
  l.isTimeFrozen = false;
  l.GameSecLeft = static_cast<float>(l.GameSecAllowed);
  l.coinsObtainedThisLevel = 0;

  ShowInitialLabels();
  ShowInitialPanels();

  l.FreezeAllObjectsPause();
  l.player->FreezeOnPause();

  l.ready_.Begin();

  ApplySoundSetting();
  // Stopping comes after the sound setting, so the music player ends the set-up stopped whatever
  // the setting did to it.
  l.gameMusicManager->Stop();

  l.toSuperPending = false;
  l.invinciblePending = false;
  l.rebornTimes = 0;
  // The base depends on the level number alone; the count of rebirths starts from zero beside it.
  l.rebornGems_base = LevelNumbers::RebornGemsBase(l.levelNumber);
}

// Besides writing the texts, this stores the animators of the coin and score labels. The cast
// drops a fraction of a second, though at this point the time is still a whole number.
void LevelSetUp::ShowInitialLabels() {
  LevelManager& l = level_;
  l.GameSecLeftText->text = l.NumberString(static_cast<int>(l.GameSecLeft));
  l.scoreText->text = LevelNumbers::Padded(l.scoreObtainedInLevel, 6);
  l.coinsObtainedText->text = l.NumberString(l.coinsObtainedThisLevel);
  l.coinsAvailableText->text = l.NumberString(LevelManager::coinsThisLevel);
  l.coinsObtainedTextAnim = l.coinsObtainedText->GetComponent<lp::Animator>();
  l.scoreTextAnim = l.scoreText->GetComponent<lp::Animator>();
  assert(l.coinsObtainedTextAnim && l.scoreTextAnim && "the score and coin labels are animated");
  l.levelNoText->text = "Level " + std::to_string(l.levelNumber);
}

// The ready screen and the in-play interface are never both shown: ReadyPhase::Step later hides
// the first and shows the second in the same frame.
void LevelSetUp::ShowInitialPanels() {
  LevelManager& l = level_;
  l.readyCanvas->SetActive(true);
  l.gameUICanvas->SetActive(false);
  l.pausedPanel->SetActive(false);
  l.gameWonPanel->SetActive(false);
  l.gameOverPanel->SetActive(false);
  l.otherDialogManagerObject->SetActive(true);
  l.fadePanel->SetActive(true);
}

// Reads the stored flag afresh and hands it to both sound players and the button with its two
// sprites, so the start of a level and a press of the button share one path.
void LevelSetUp::ApplySoundSetting() {
  LevelManager& l = level_;
  SoundToggle::Apply(l.gameManager->IsSoundEnabled, *l.gameSoundManager, *l.gameMusicManager, *l.soundButton,
                     l.unMutedSprite, l.mutedSprite);
}

void LevelSetUp::SetSound() {
  // The setting must change first, since ApplySoundSetting reads it back from the store.
  level_.gameManager->TurnSound();
  ApplySoundSetting();
}

void LevelSetUp::SetShootButtonLook(bool shown) {
  LevelManager& l = level_;
  // The colour is copied, changed in alpha alone and written back, so the image keeps its tint.
  // The button is faded rather than hidden, and the lock is what stops presses.
  l.shootColor = l.shootImage->color;
  l.shootColor.a = shown ? 1.f : kShootButtonFadedAlpha;
  l.shootImage->color = l.shootColor;
  l.shootButton->SetInteractable(shown);
}

}  // namespace leapling
