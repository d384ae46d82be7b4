#pragma once
// The dialogs of a scene in which videos can be watched (the main menu, the level
// selection, every level): the gem counter, the gems panel (watch a video for gems), the
// skins panel, the add-on panel of a level and the gems-unlocked panel. For each dialog
// it keeps whether it is open ("active") and whether its fade-in has ended so that the
// back key may close it ("completed"); `isGameOver` lets the gems panel open over the
// game-over panel.
//
// One per such scene, on an object named and tagged "OtherDialogsManager" that carries
// the dialogs as children, one animator per dialog (each with that dialog's states,
// "OtherDialogs_GemsPanelFadeIn" and so on) and an audio player whose clip is the click.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace lp {
class Animator;
class AudioSource;
}  // namespace lp

namespace leapling {

class AdManager;
class AddOnOption;
class GameManager;
class GameSoundManager;
class GemsIndicator;
class GemsUnlockedPanel;

class OtherDialogsManager : public lp::Component {
  LP_COMPONENT(OtherDialogsManager)

 public:
  bool isMenu = false;  // setting: true in the menu scenes, false in levels
  std::vector<lp::Animator*> anim;  // its own animators, one per dialog; taken on creation
  GameSoundManager* gameSoundManager = nullptr;
  std::vector<AddOnOption*> addOnOptions;  // the add-on buttons of the scene
  lp::AudioSource* audioSource = nullptr;  // its own; the click
  lp::GameObject* addOnPanel = nullptr;    // setting; its add-ons come with a level
  GameManager* gameManager = nullptr;
  AdManager* adManager = nullptr;
  GemsIndicator* gemsIndicator = nullptr;      // setting
  lp::GameObject* gemsIndicatorObject = nullptr;  // setting
  GemsUnlockedPanel* gemsUnlockedPanel = nullptr;  // setting
  bool isSkinsPanelActive = false, isAddOnPanelActive = false, isGemsPanelActive = false,
       isGemsUnlockedActive = false;
  bool isSkinsPanelCompleted = false, isAddOnPanelCompleted = false, isGemsPanelCompleted = false,
       isGemsUnlockedCompleted = false;
  bool isGameOver = false;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  // The gem counter.
  void GemsIndicatorFadeIn();
  void GemsIndicatorFadeOut();
  void CallLoadGemsText();    // shows the gems owned
  void CallUpdateGemsText();  // the same with a bump, while a dialog shows the counter

  void SkinsPanelFadeIn();
  void SkinsPanelFadeOut();
  void SkinsPanelFadeInCompleted() { isSkinsPanelCompleted = true; }
  void SkinsPanelFadeOutCompleted() { isSkinsPanelActive = false; }

  // The gems buttons: opens the gems panel over a finished add-on or skins panel, or
  // over the game-over panel; elsewhere only clicks.
  void GemsButtonClicked();
  // An add-on bought without enough gems: opens the gems panel at once.
  void GemsPanelFadeIn();
  void GemsPanelFadeOut();
  void GemsPanelFadeInCompleted() { isGemsPanelCompleted = true; }
  void GemsPanelFadeOutCompleted() { isGemsPanelActive = false; }

  void AddOnPanelFadeIn();
  void AddOnPanelFadeOut();
  void AddOnPanelFadeinCompleted() { isAddOnPanelCompleted = true; }
  void AddOnPanelFadeOutCompleted() { isAddOnPanelActive = false; }
  void UpdateAddOnDisplay();

  // The gems panel's video button.
  void ViewAdPressed();

  // A watched video paid `gemsCount` gems: the gems-unlocked panel announces them.
  void YouGotGemsFadeIn(int gemsCount);
  void YouGotGemsFadeOut();
  void YouGotGemsFadeOutCompleted() { isGemsUnlockedActive = false; }

  // The back key: closes the topmost open dialog once its fade-in has ended (the
  // gems-unlocked panel, then the gems, skins and add-on panels). False when no dialog
  // is open, so the key may act on the screen behind; true when one is open, also if it
  // is still fading in and the key is swallowed.
  bool CloseTopDialog();

 private:
  void Play(const std::string& stateName);
  void Click();
};

}  // namespace leapling
