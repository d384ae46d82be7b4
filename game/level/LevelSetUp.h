#pragma once
// The level's creation and its set-up before the first frame: the number strings, the
// camera's children around the view, the references found in the scene, the labels and
// panels as play begins, the sound setting, and the look of the shoot button.
namespace leapling {

class LevelManager;

class LevelSetUp {
 public:
  explicit LevelSetUp(LevelManager& level) : level_(level) {}

  // On creation: resets the class-wide coin count, makes the floating-text pool, places
  // "Activator" 0.7 beyond the view's right edge, "SweepingShredder" 3.5 beyond it and
  // "LeftShredder" 2.5 behind its left edge, and finds the hero, the players and the store.
  void OnCreation();
  // Before the first frame: Initialization, then the boss health panel is hidden.
  void BeforeFirstFrame();
  // Reports "LevelStarted", enters GettingReady with the full time, sets the labels,
  // shows the ready screen, freezes the level and applies the sound setting.
  void Initialization();
  // Flips the stored sound setting and applies it.
  void SetSound();
  // Opaque and interactive when `shown`, else faded to alpha 0.4 and locked.
  void SetShootButtonLook(bool shown);

 private:
  void FillNumStrings();
  void FindCameraChildren();
  void PlaceCameraChildren();
  void FindSceneObjects();
  void ShowInitialLabels();
  void ShowInitialPanels();
  void ApplySoundSetting();

  LevelManager& level_;
};

}  // namespace leapling
