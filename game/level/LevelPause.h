#pragma once
// Pausing and the way back to play. A pause (only in InGame: the back key, the program
// going to the background) freezes the level, pauses the sounds and shows the pause
// panel. Unpausing only starts the way back: the in-play interface fades in again and the
// end of its fade-in resumes play (GameResumes), as it does after the ready phase and a
// reborn's camera slide. The first resume of the first level of a new player shows the
// tutorial instead, until its button (or the jump key or Enter) is pressed. Waiting
// add-ons bought in the add-on panel are applied at the resume.
namespace leapling {

class LevelManager;

class LevelPause {
 public:
  explicit LevelPause(LevelManager& level) : level_(level) {}

  void PauseGame();
  void UnPauseGame();
  void GameResumes();
  void GameResumesAfterTutorial();
  void OnApplicationPause(bool paused);
  bool TutorialShowing() const { return tutorialShowing_; }

  // The back key in PausedScreen (once the panel has faded in): closes the top dialog,
  // or unpauses when none is open.
  void BackInPause();
  // The back key once the level has ended: closes the top dialog, if one is open.
  void BackAfterEnd();

 private:
  bool TutorialDue() const;
  void ResumePlay();
  void ApplyPendingAddOns();
  bool CloseTopDialog();

  LevelManager& level_;
  bool tutorialShowing_ = false;
};

}  // namespace leapling
