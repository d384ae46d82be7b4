#pragma once
// The main menu, scene "0A": the intro, the play button, the sound toggle, the rate and
// link buttons, a rewarded video, and the exit dialog that the back key opens and closes.
// Most steps run in the menu's own animations, whose events call back here.
//
// `state` of the exit dialog: 0 intro, 1 menu ready, 2 dialog fading in, 3 dialog shown,
// 4 dialog fading out.
#include <string>

#include "platform/core/Component.h"

namespace lp {
class Animator;
class Button;
}  // namespace lp

namespace leapling {

class AdManager;
class GameManager;
class GameMusicManager;
class GameSoundManager;
class OtherDialogsManager;

class MainMenuManager : public lp::Component {
  LP_COMPONENT(MainMenuManager)

 public:
  static constexpr int kIntro = 0, kReady = 1, kDialogFadingIn = 2, kDialogShown = 3, kDialogFadingOut = 4;

  GameManager* gameManager = nullptr;
  GameMusicManager* gameMusicManager = nullptr;
  GameSoundManager* gameSoundManager = nullptr;
  lp::Button* soundButton = nullptr;  // setting
  AdManager* adManager = nullptr;
  lp::Animator* anim = nullptr;  // its own
  int state = kIntro;
  lp::SpriteRef soundOnSprite, soundOffSprite;
  // The scene's dialogs (the gems-unlocked panel of a video): the back key closes them
  // before it acts on the exit dialog.
  OtherDialogsManager* otherDialogsManager = nullptr;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Event of the intro: the menu theme starts (unless it plays on) and the menu is ready.
  void PlayMenuTheme();
  void SetSound();
  void TurnSound();
  void PlayButtonPressed();
  void LoadLevelSelectionScene();
  // `linkName` names a link of scenes/links.json.
  void OpenLink(const std::string& linkName);
  void OpenLinkRates(const std::string& linkName);
  void ToFadeInExitDialog();
  void FinishedFadeInExitDialog();
  void ToFadeOutExitDialog();
  void FinishedFadeOutExitDialog();
  void YesPressed();
  void ViewAdPressed();

 private:
  void Click();
};

}  // namespace leapling
